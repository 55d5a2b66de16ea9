#include <QFile>

#include "Failure.h"
#include "ReplaceFixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The committed table of windows-1252, made by a codec that is not ours: byte -> character.
QList<char16_t> windows1252Fixture() {
    QFile file(QStringLiteral(QUORVANE_SOURCE_DIR "/tests/engine/fixtures/windows-1252.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<char16_t> table(256, 0xFFFF);
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QList<QByteArray> fields = line.split(' ');
        table[fields[0].toInt(nullptr, 16)] = static_cast<char16_t>(fields[1].toUInt(nullptr, 16));
    }
    return table;
}

void useWindows1252() {
    encodingState() = EncodingState{false, false, TextMark::None};
}

class Encodings : public ReplaceFixture {};

}  // namespace

TEST_F(Encodings, Windows1252IsTheStandardTableBothWays) {
    const QList<char16_t> table = windows1252Fixture();
    QByteArray all;
    QString characters;
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
        characters.append(QChar(table[b]));
    }
    EXPECT_EQ(LoadFileText(input(u"all.txt"_s, all)), characters);
    EXPECT_EQ(encodingState().mark, TextMark::None);

    const QString target = temp.file(u"written.txt"_s);
    useWindows1252();
    WriteTextFile(characters, target, 1);
    EXPECT_EQ(readBytes(target), all);

    // Every other character from U+0080 on is refused (the C1 controls the table does not hold
    // among them), so none of them reaches a file as a raw byte.
    QList<char16_t> others;
    for (char16_t unit = 0x80; unit < 0x180; ++unit) {
        others.append(unit);
    }
    others.append({0x20AB, 0x20AD, 0x2123, 0xFFFD, 0xFEFF});
    for (char16_t unit : others) {
        if (table.contains(unit)) {
            continue;
        }
        writeBytes(target, "old");
        useWindows1252();
        EXPECT_THROW(WriteTextFile(QString(QChar(unit)), target, 1), Failure) << int(unit);
        EXPECT_EQ(readBytes(target), "old") << int(unit);
    }
}

// A file without a mark is UTF-8 when its bytes are valid UTF-8 holding a byte above 0x7F, and
// is written back as UTF-8 without a mark; every other file without a mark is windows-1252.
TEST_F(Encodings, FileWithoutAMarkIsUtf8WhenItsBytesAreUtf8) {
    const struct {
        const char* name;
        QByteArray bytes;
        QString find, replacement;
        QByteArray expected;
        TextMark read;
    } cases[] = {
        {"utf8", "FN:M\xC3\xBCller\r\n", u"M\u00fcller"_s, u"Zo\u00eb"_s, "FN:Zo\xC3\xAB\r\n",
         TextMark::Utf8Unmarked},
        {"utf8BeyondWindows1252", "FN:\xC3\xBC", u"\u00fc"_s, u"\u0100\U0001F600"_s,
         "FN:\xC4\x80\xF0\x9F\x98\x80", TextMark::Utf8Unmarked},
        {"asciiStaysWindows1252", "FN:Anna\r\n", u"Anna"_s, u"Zo\u00eb"_s, "FN:Zo\xEB\r\n",
         TextMark::None},
        {"windows1252", "FN:M\xFCller", u"M\u00fcller"_s, u"Zo\u00eb"_s, "FN:Zo\xEB",
         TextMark::None},
        // Valid UTF-8 first, one byte that is not UTF-8 at the end: the whole file is windows-1252.
        {"brokenLate", "A:\xC3\xBC \xFF", u"\u00ff"_s, u"y"_s, "A:\xC3\xBC y", TextMark::None},
        {"cutSequenceAtEnd", "A:\xC3", u"\u00c3"_s, u"B"_s, "A:B", TextMark::None},
        {"markedStaysMarked",
         "\xEF\xBB\xBF"
         "A:\xC3\xBC",
         u"\u00fc"_s, u"\u00eb"_s,
         "\xEF\xBB\xBF"
         "A:\xC3\xAB",
         TextMark::Utf8},
    };
    for (const auto& c : cases) {
        const QString path = input(u"u.vcf"_s, c.bytes);
        ReplaceTextInFile(overOriginal, path, c.find, c.replacement);
        EXPECT_EQ(readBytes(path), c.expected) << c.name;
        EXPECT_EQ(encodingState().mark, c.read) << c.name;
        EXPECT_FALSE(encodingState().FileIsUnicode) << c.name;
        EXPECT_EQ(encodingState().FileIsUtf8, c.read == TextMark::Utf8) << c.name;

        const QString lines = input(u"l.vcf"_s, c.bytes);
        ReplaceTextInFileDataOnly(intoFolder, lines, c.find, c.replacement);
        EXPECT_EQ(readBytes(outputFile(u"l.vcf"_s)).replace("\r\n", ""),
                  QByteArray(c.expected).replace("\r\n", ""))
            << c.name;
    }
    EXPECT_TRUE(fake.errorReports().isEmpty());

    // A character windows-1252 cannot hold is refused for an ASCII file, and the file kept.
    const QString ascii = input(u"a.vcf"_s, "FN:Anna\r\n");
    ReplaceTextInFile(overOriginal, ascii, u"Anna"_s, u"\u0100"_s);
    EXPECT_EQ(fake.errorReports().size(), 1);
    EXPECT_EQ(readBytes(ascii), "FN:Anna\r\n");
}
