/*
 * Checks how the bytes of a file become lines or blocks of text. The Load functions work out the
 * encoding from the bytes, note it in the shared encodingState() and decode; the last test calls
 * the Read functions, which work from a state set beforehand. Because that state outlives a call,
 * the fixture resets it before each test. Bytes that do not fit their mark, and paths that are not
 * regular files, must end in a Failure.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QStringEncoder>

#include "EngineTestSupport.h"
#include "Failure.h"
#include "TestFiles.h"
#include "TextFileAccess.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray Utf8Mark = bytesOf({0xEF, 0xBB, 0xBF});

// A file's bytes in one of the Unicode encodings, by Qt's own encoder, with the mark.
QByteArray unicodeFile(QStringConverter::Encoding encoding, const QString& text) {
    // Without WriteBom the encoder would leave out the mark, and the loaders would have nothing to
    // tell UTF-16 or UTF-32 by.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

struct LinesCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

class Loaders : public ::testing::Test {
protected:
    void SetUp() override { resetEncodingState(); }
    // Each call writes the same f.vcf, so a path returned earlier now leads to the newest bytes.
    QString file(const QByteArray& bytes) { return temp.write(QStringLiteral("f.vcf"), bytes); }
    TempFolder temp;
};

}  // namespace

TEST_F(Loaders, LineReaderEndsLinesAtCrLfAndLoneLfInEveryEncoding) {
    const QString e = QStringLiteral("\u00e9");
    const struct {
        const char* name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"crlfEnded", u"A:\u00e9\r\nB:2\r\n"_s, {u"A:"_s + e, u"B:2"_s}},
        {"lastLineOpen", u"A:\u00e9\r\nB:2"_s, {u"A:"_s + e, u"B:2"_s}},
        {"lfOnly", u"A:\u00e9\nB:2\n"_s, {u"A:"_s + e, u"B:2"_s}},
        {"loneCrStays", u"A\rB\r\n\u00e9\r"_s, {u"A\rB"_s, e + u"\r"_s}},
        {"onlyCrLf", u"\u00e9\r\n"_s, {e}},
        {"emptyLineKept", u"\u00e9\r\n\r\nB"_s, {e, QString(), u"B"_s}},
        {"twoEndsAtEnd", u"\u00e9\n\n"_s, {e, QString()}},
        {"crBeforeCrLf", u"\u00e9\r\r\n"_s, {e + u"\r"_s}},
    };
    for (TextMark mark : everyEncoding) {
        for (const auto& c : cases) {
            EXPECT_EQ(LoadFileLines(file(fileIn(mark, c.text))), c.lines)
                << c.name << " in " << encodingLabel(mark);
            EXPECT_EQ(encodingState().mark, mark) << c.name << " in " << encodingLabel(mark);
        }
    }
    const LinesCase bytesCases[] = {
        {"empty", QByteArray(), {QString()}},
        {"windows1252", bytesOf({0xE9, 0x80, '\r', '\n'}), {u"\u00e9\u20ac"_s}},
        {"utf16leMarkOnly", bytesOf({0xFF, 0xFE}), {QString()}},
        {"utf8MarkOnly", Utf8Mark, {QString()}},
        {"secondMarkIsText", Utf8Mark + Utf8Mark + "A", {u"\uFEFFA"_s}},
        {"characters",
         Utf8Mark + QStringLiteral("Zo\u00eb \U0001F600").toUtf8(),
         {QStringLiteral("Zo\u00eb \U0001F600")}},
    };
    for (const LinesCase& c : bytesCases) {
        EXPECT_EQ(LoadFileLines(file(c.bytes)), c.lines) << c.name;
    }
}

// Unlike the line loaders, SplitLines leaves a lone LF inside its line, and a CR LF at the very
// end opens one more, empty line: "a\r\n" gives "a" and "", where a loader gives "a" alone.
TEST(SplitLines, CutsAtEveryCrLfPair) {
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {QString(), {QString()}},          {u"a"_s, {u"a"_s}},
        {u"a\r\n"_s, {u"a"_s, QString()}}, {u"\r\n\r\n"_s, {QString(), QString(), QString()}},
        {u"a\nb\rc"_s, {u"a\nb\rc"_s}},    {u"\r\r\n\n"_s, {u"\r"_s, u"\n"_s}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text.toStdString();
    }
}

// Blocks are counted in UTF-16 units and cut without regard to meaning: a CR can end one block and
// its LF begin the next, so code that looks for line ends must look across the cut. A text of
// exactly BlockSize units gives one block, with no empty one after it.
TEST_F(Loaders, BlocksHoldAtMost65536CharactersExceptUtf8) {
    const QString full(BlockSize, QLatin1Char('x'));
    const QString oneMore = full + QLatin1Char('y');
    // A UTF-32 character beyond U+FFFF is two UTF-16 units; the count cuts between them.
    const QString pairAtEdge =
        QString(BlockSize - 1, QLatin1Char('x')) + QStringLiteral("\U0001F600");
    const QString longUtf8 = QString(3 * BlockSize, QLatin1Char('z'));
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList blocks;
    } cases[] = {
        {"empty", QByteArray(), {QString()}},
        {"exactlyOneBlock", full.toLatin1(), {full}},
        {"oneCharacterMore", oneMore.toLatin1(), {full, u"y"_s}},
        {"utf16be", unicodeFile(QStringConverter::Utf16BE, oneMore), {full, u"y"_s}},
        {"utf32le",
         unicodeFile(QStringConverter::Utf32LE, pairAtEdge),
         {pairAtEdge.left(BlockSize), pairAtEdge.mid(BlockSize)}},
        {"utf8OneBlock", Utf8Mark + longUtf8.toUtf8(), {longUtf8}},
        {"utf8WithoutMarkOneBlock", (longUtf8 + u"\u00e9"_s).toUtf8(), {longUtf8 + u"\u00e9"_s}},
        {"utf8MarkOnly", Utf8Mark, {QString()}},
        {"crLfCutBetween",
         (QString(BlockSize - 1, QLatin1Char('x')) + QStringLiteral("\r\n")).toLatin1(),
         {QString(BlockSize - 1, QLatin1Char('x')) + QLatin1Char('\r'), QStringLiteral("\n")}},
    };
    for (const auto& c : cases) {
        QStringList blocks;
        LoadFileBlocks(file(c.bytes), blocks);
        EXPECT_EQ(blocks, c.blocks) << c.name;
    }
}

TEST_F(Loaders, EveryEncodingDecodesToTheSameText) {
    // These characters take one, two, three and four bytes in UTF-8, and the last is a surrogate
    // pair in UTF-16. Windows-1252 is left out because it cannot hold all of them.
    const QString text = QStringLiteral("FN:Zo\u00eb \u0100 \u20ac \U0001F600\r\n");
    const QStringConverter::Encoding encodings[] = {
        QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE,
        QStringConverter::Utf32LE, QStringConverter::Utf32BE};
    for (auto encoding : encodings) {
        QStringList blocks;
        LoadFileBlocks(file(unicodeFile(encoding, text)), blocks);
        EXPECT_EQ(blocks, QStringList{text}) << encoding;
    }
    // UTF-16 keeps a lone surrogate, so such a file survives a round trip unchanged.
    QStringList blocks;
    // After the mark, 00 D8 is the unit 0xD800, half a pair with no partner, and 41 00 is "A". The
    // same value in UTF-32 is refused in a test below.
    LoadFileBlocks(file(bytesOf({0xFF, 0xFE, 0x00, 0xD8, 'A', 0x00})), blocks);
    EXPECT_EQ(blocks, QStringList{QString(QChar(0xD800)) + QLatin1Char('A')});
}

TEST_F(Loaders, Windows1252TableMapsEveryByte) {
    // Byte b stands at index b, so the decoded text can be indexed by byte value. The run is not
    // valid UTF-8, as 0x80 follows 0x7F with no lead byte, and so it is read as windows-1252.
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
    }
    QStringList blocks;
    LoadFileBlocks(file(all), blocks);
    ASSERT_EQ(blocks.size(), 1);
    const QString text = blocks[0];
    ASSERT_EQ(text.size(), 256);
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in windows-1252 and become the
    // control of the same number. Others between 0x80 and 0x9F move, such as 0x99 to U+2122; from
    // 0xA0 on, byte and character agree.
    const struct {
        int byte;
        char16_t unit;
    } cases[] = {{0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D},
                 {0x8F, 0x008F}, {0x90, 0x0090}, {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178},
                 {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}, {0x00, 0x0000}};
    for (const auto& c : cases) {
        EXPECT_EQ(text[c.byte].unicode(), c.unit) << c.byte;
    }
}

// A mark is binding: "Zo" with 0xEB is refused here, though without the mark it would be read as
// windows-1252. Both beyond-range cases spell 0x110000, one past the last code point. The
// little-endian UTF-32 mark begins with the UTF-16 one, FF FE, so the longer mark has to win.
TEST_F(Loaders, BytesNotValidInTheirEncodingAreRefused) {
    const struct {
        const char* name;
        QByteArray bytes;
        TextMark mark;
    } cases[] = {
        {"utf8CutSequence", Utf8Mark + bytesOf({'A', 0xC3}), TextMark::Utf8},
        {"utf8Overlong", Utf8Mark + bytesOf({0xC0, 0xAF}), TextMark::Utf8},
        {"utf8Overlong3", Utf8Mark + bytesOf({0xE0, 0x80, 0xAF}), TextMark::Utf8},
        {"utf8Surrogate", Utf8Mark + bytesOf({0xED, 0xA0, 0x80}), TextMark::Utf8},
        {"utf8BeyondRange", Utf8Mark + bytesOf({0xF4, 0x90, 0x80, 0x80}), TextMark::Utf8},
        {"utf8StrayContinuation", Utf8Mark + bytesOf({0x80}), TextMark::Utf8},
        {"utf8Windows1252Byte", Utf8Mark + bytesOf({'Z', 'o', 0xEB}), TextMark::Utf8},
        {"utf16OddLength", bytesOf({0xFF, 0xFE, 'A', 0x00, 'B'}), TextMark::Utf16Le},
        {"utf16BeOddLength", bytesOf({0xFE, 0xFF, 0x00}), TextMark::Utf16Be},
        {"utf32CutValue", bytesOf({0xFF, 0xFE, 0, 0, 'A', 0}), TextMark::Utf32Le},
        {"utf32BeyondRange", bytesOf({0xFF, 0xFE, 0, 0, 0, 0, 0x11, 0}), TextMark::Utf32Le},
        {"utf32Surrogate", bytesOf({0, 0, 0xFE, 0xFF, 0, 0, 0xD8, 0}), TextMark::Utf32Be},
    };
    for (const auto& c : cases) {
        const QString path = file(c.bytes);
        QStringList blocks;
        try {
            LoadFileBlocks(path, blocks);
            ADD_FAILURE() << c.name << ": read as blocks";
        } catch (const Failure& failure) {
            EXPECT_TRUE(failure.description.startsWith(
                QStringLiteral("The file \"%1\" is marked as ").arg(path)))
                << failure.description.toStdString();
            EXPECT_TRUE(failure.description.endsWith(QStringLiteral("; it was left as it was.")));
        }
        // The mark is noted in the state even though the decoding failed.
        EXPECT_EQ(encodingState().mark, c.mark) << c.name;
        EXPECT_THROW(LoadFileLines(path), Failure) << c.name;
    }
    try {
        LoadFileLines(file(Utf8Mark + bytesOf({0xC3})));
    } catch (const Failure& failure) {
        // The loop compares only the start and end of the message, which hold for each encoding;
        // here the whole wording is checked for UTF-8.
        EXPECT_EQ(failure.description,
                  QStringLiteral("The file \"%1\" is marked as UTF-8 but holds bytes that are not "
                                 "valid UTF-8; it was left as it was.")
                      .arg(temp.file(QStringLiteral("f.vcf"))));
    }
}

TEST_F(Loaders, WhatIsNotARegularFileIsNeverOpened) {
    const QString fifo = temp.file(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // Opening a FIFO for reading would wait for a writer; the loaders must refuse at once.
    try {
        LoadFileLines(fifo);
        ADD_FAILURE() << "a FIFO was read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.description,
                  QStringLiteral("Cannot read \"%1\": it is not a regular file").arg(fifo));
    }
    QStringList blocks;
    EXPECT_THROW(LoadFileBlocks(fifo, blocks), Failure);
    EXPECT_THROW(IsUnicodeFile(fifo), Failure);
    // Opening /dev/null would not block, so this shows that the kind of file decides, not the risk
    // of waiting.
    EXPECT_THROW(LoadFileLines(QStringLiteral("/dev/null")), Failure);
}

TEST_F(Loaders, PathHoldingANulNamesNoFile) {
    // The system would end the name at the NUL and read the file named by the part before it.
    const QString path = file("A:1\r\n") + QChar(0) + QStringLiteral("x");
    try {
        LoadFileLines(path);
        ADD_FAILURE() << "the file before the NUL was read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.description,
                  QStringLiteral("Cannot read \"%1\": No such file or directory").arg(path));
    }
    QStringList blocks;
    EXPECT_THROW(LoadFileBlocks(path, blocks), Failure);
    EXPECT_THROW(IsUnicodeFile(path), Failure);
}

TEST_F(Loaders, ReadersFollowTheStateTheMarkTestLeft) {
    const QString path = file(unicodeFile(QStringConverter::Utf16BE, QStringLiteral("A\r\nB")));
    ASSERT_TRUE(IsUnicodeFile(path));
    // The readers choose their format by this flag, which the test sets itself after the mark test
    // has said yes.
    encodingState().FileIsUnicode = true;
    EXPECT_EQ(ReadFileLines(path), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(ReadFileBlocks(path), QStringList{QStringLiteral("A\r\nB")});

    // This overwrites the UTF-16 file under the same path. The state still says Unicode, yet the
    // two UTF-8 readers must decode UTF-8; the first keeps the line ends, the second cuts at them.
    const QString utf8 = file(Utf8Mark + "A\r\nB\nC\r\n");
    EXPECT_EQ(ReadFileUtf8(utf8), QStringLiteral("A\r\nB\nC\r\n"));
    EXPECT_EQ(ReadFileLinesUtf8(utf8), (QStringList{u"A"_s, u"B"_s, u"C"_s}));

    // The readers in the ANSI format take a file without a mark that is UTF-8 as UTF-8.
    resetEncodingState();
    // The state was reset first, since FileIsUnicode was still set and would have sent these
    // readers down the UTF-16 path.
    const QString unmarked = file(u"A:M\u00fcller\nB"_s.toUtf8());
    EXPECT_EQ(ReadFileLines(unmarked), (QStringList{u"A:M\u00fcller"_s, u"B"_s}));
    EXPECT_EQ(ReadFileBlocks(unmarked), QStringList{u"A:M\u00fcller\nB"_s});
}
