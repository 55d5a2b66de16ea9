/*
 * Checks that a replace call which finds nothing to replace leaves the original's inode, link
 * count and time alone, yet still gives a byte-identical copy when the output goes to a folder. A
 * test writes an input, gives it an old time and a second hard link, takes a stamp, runs the
 * replace functions and then compares stamp and bytes. The last test holds the opposite case:
 * replacements that end in the same text still write the file.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <functional>

#include "ReplaceFixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The three values together show either way of rewriting. Writing in place keeps the inode and
// links but moves the time; a new file renamed over the path has another inode and a link count of
// 1.
struct Stamp {
    ino_t inode = 0;
    nlink_t links = 0;
    timespec modified{};
    bool operator==(const Stamp& o) const {
        return inode == o.inode && links == o.links && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

// A failed stat is recorded as a test failure and gives a stamp of zeros, since st starts zeroed.
Stamp stampOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return {st.st_ino, st.st_nlink, st.st_mtim};
}

// An old time and a second name, so that a rewrite would show in the time and break the link.
void ageAndLink(const QString& path) {
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0), 0);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(path + u".link"_s).constData()),
              0);
}

using Run = std::function<void(const OutputOptions&, const QString&)>;

struct Case {
    const char* name;
    QString text;
    Run run;
};

class Unchanged : public ReplaceFixture {};

}  // namespace

// A file in which nothing was replaced is left as it is over the original (same inode, time and
// links), and its output elsewhere is a byte-for-byte copy, line ends included.
TEST_F(Unchanged, NothingReplacedLeavesTheFileAndCopiesItInEveryEncoding) {
    // A lone LF, a lone CR, an empty line and a last line without an end: a writer that made line
    // ends uniform would change these bytes.
    const QString lines = u"N:TEL \u00e9\nTEL;X=1:a\rb\n\nEMAIL:x"_s;
    // Each find misses for its own reason. For example, "a" occurs in a value but not in a field
    // (EMAIL has a capital A), EMAIL occurs in a field only, and "b\n" is in the text but reaches
    // across a line end.
    const Case cases[] = {
        {"wholeAbsent", lines,
         [](auto& o, auto& p) { ReplaceTextInFile(o, p, u"absent"_s, u"x"_s); }},
        {"wholeEmptyFind", lines,
         [](auto& o, auto& p) { ReplaceTextInFile(o, p, QString(), u"x"_s); }},
        {"wholeTwoLinesAbsent", lines,
         [](auto& o, auto& p) { ReplaceTextInFile(o, p, u"Q\r\nR"_s, u"1\r\n2"_s); }},
        {"setsNoneAlongTheChain", lines,
         [](auto& o, auto& p) {
             ReplaceTextInFileCombo(o, p, {u"absent"_s, QString(), u"X=2"_s},
                                    {u"TEL"_s, u"x"_s, u"y"_s});
         }},
        {"setsEmpty", lines, [](auto& o, auto& p) { ReplaceTextInFileCombo(o, p, {}, {}); }},
        {"fieldsFindOnlyInValues", lines,
         [](auto& o, auto& p) { ReplaceTextInFileFieldOnly(o, p, u"a"_s, u"A"_s); }},
        {"valuesFindOnlyInFields", lines,
         [](auto& o, auto& p) { ReplaceTextInFileDataOnly(o, p, u"EMAIL"_s, u"MAIL"_s); }},
        {"valuesFindAcrossALineEnd", lines,
         [](auto& o, auto& p) { ReplaceTextInFileDataOnly(o, p, u"b\n"_s, u"B"_s); }},
        {"fieldsEmptyFind", lines,
         [](auto& o, auto& p) { ReplaceTextInFileFieldOnly(o, p, QString(), u"B"_s); }},
    };
    for (TextMark mark : everyEncoding) {
        const QByteArray bytes = fileIn(mark, lines);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in " + encodingLabel(mark));
            const QString path = input(u"u.vcf"_s, bytes);
            ageAndLink(path);
            const Stamp before = stampOf(path);
            c.run(overOriginal, path);
            EXPECT_EQ(stampOf(path), before);
            EXPECT_EQ(readBytes(path), bytes);

            c.run(intoFolder, path);
            EXPECT_EQ(readBytes(outputFile(u"u.vcf"_s)), bytes);
            EXPECT_EQ(stampOf(path), before);
            // link() fails on a name that exists, so the second name has to go before the next
            // case ages and links the same path.
            QFile::remove(path + u".link"_s);
        }
    }
    // The cases share one output name, so a single entry also shows that no temporary file stayed
    // behind.
    EXPECT_EQ(folderEntries(outFolder), QStringList{u"u.vcf"_s});
    EXPECT_TRUE(fake.errorReports().isEmpty()) << fake.errorReports().join(u'\n').toStdString();
}

TEST_F(Unchanged, AFileThatIsNoVCardIsNotRewrittenByTheLineModes) {
    const QByteArray png =
        bytesOf({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,    0,    0,    '\r',
                 'I',  'H', 'D', 'R', 0,    0,    1,    0,    '\r', 0xFF, '\n', 0xC3});
    const QString path = input(u"photo.vcf"_s, png);
    ageAndLink(path);
    const Stamp before = stampOf(path);
    ReplaceTextInFileFieldOnly(overOriginal, path, u"TEL"_s, u"PHONE"_s);
    ReplaceTextInFileDataOnly(overOriginal, path, u"TEL"_s, u"PHONE"_s);
    EXPECT_EQ(stampOf(path), before);
    ReplaceTextInFileDataOnly(intoFolder, path, u"TEL"_s, u"PHONE"_s);
    EXPECT_EQ(readBytes(outputFile(u"photo.vcf"_s)), png);
    EXPECT_EQ(readBytes(path), png);
}

// What counts is whether a replacement took place, not whether the text came out different.
TEST_F(Unchanged, AReplacementThatGivesTheSameTextStillWrites) {
    const QString path = input(u"same.vcf"_s, "N:x\n");
    ageAndLink(path);
    const Stamp before = stampOf(path);
    // The sets run one after the other: x becomes y, then y becomes x, so two replacements end in
    // the text they began with.
    ReplaceTextInFileCombo(overOriginal, path, {u"x"_s, u"y"_s}, {u"y"_s, u"x"_s});
    // The second name keeps the old inode in use, so the new file cannot happen to get the same
    // number.
    EXPECT_NE(stampOf(path).inode, before.inode);
    EXPECT_EQ(readBytes(path), "N:x\n");
    ReplaceTextInFileDataOnly(overOriginal, path, u"x"_s, u"x"_s);
    // Once a replacement took place, this mode ends its lines with CR LF, so the input's lone LF
    // shows that the file was written.
    EXPECT_EQ(readBytes(path), "N:x\r\n");
}
