/*
 * Tests the writer directly, through WriteTextFile, which writes one piece and finishes, and
 * ResultFile, which gathers pieces and changes the target at commit. Both take their format from
 * the shared encoding state, so a test sets that with useFormat before it writes, and SetUp resets
 * it so that no format carries over. The tests compare the exact bytes of the target, and several
 * also list the folder to see that no temporary file is left.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "EngineTestSupport.h"
#include "Failure.h"
#include "TemporaryFile.h"
#include "TestFiles.h"
#include "TextFileAccess.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// UTF-8 sets the first flag, the UTF-16 and UTF-32 marks set the second, and None sets neither.
// For example, Utf16Be gives {false, true, Utf16Be} and Utf8 gives {true, false, Utf8}.
void useFormat(TextMark mark) {
    const bool unicode = mark != TextMark::None && mark != TextMark::Utf8;
    encodingState() = EncodingState{mark == TextMark::Utf8, unicode, mark};
}

class Writer : public ::testing::Test {
protected:
    void SetUp() override { resetEncodingState(); }
    void writeInPieces();
    TempFolder temp;
    // Built from temp, so temp has to be declared before it: members are initialised in the order
    // of their declaration.
    QString target = temp.file(u"out.vcf"_s);
};

}  // namespace

TEST_F(Writer, PieceOneOrLessStartsAfreshAndLaterPiecesAppend) {
    // Both forms of temporary file: unnamed, and named where the file system has no unnamed ones.
    for (bool unnamed : {true, false}) {
        textio::setUnnamedTemporaryFiles(unnamed);
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        writeInPieces();
        // A write that fails at its commit (half a pair at the end) takes its temporary file
        // away with it.
        useFormat(TextMark::Utf8);
        ResultFile result;
        // 0xD83D is the first half of a surrogate pair. The write accepts it, because the other
        // half could come with the next piece; only the commit can tell that it is missing.
        result.write(u"a"_s + QChar(0xD83D), target, 1);
        EXPECT_THROW(result.commit(), Failure);
        EXPECT_EQ(folderEntries(temp.path()), QStringList{u"out.vcf"_s});
        // writeInPieces expects plain bytes such as "new"; with UTF-8 still set, the second round
        // would find a mark in front of them.
        resetEncodingState();
    }
    textio::setUnnamedTemporaryFiles(true);
}

void Writer::writeInPieces() {
    // Only whether the piece number is above 1 counts, not its exact value: -7 replaces "old" by
    // "new" just as 1 does, and 99 gives "oldnew" just as 2 does. An appending piece with no file
    // there simply makes one.
    const struct {
        bool existing;
        int piece;
        QByteArray expected;
    } cases[] = {
        {true, 1, "new"},    {true, 0, "new"},  {true, -7, "new"},    {false, 1, "new"},
        {true, 2, "oldnew"}, {false, 2, "new"}, {true, 99, "oldnew"},
    };
    for (const auto& c : cases) {
        QFile::remove(target);
        if (c.existing) {
            writeBytes(target, "old");
        }
        WriteTextFile(u"new"_s, target, c.piece);
        EXPECT_EQ(readBytes(target), c.expected) << c.existing << " piece " << c.piece;
    }
    EXPECT_EQ(folderEntries(temp.path()), QStringList{u"out.vcf"_s});
}

TEST_F(Writer, EachFormatWritesItsMarkOnlyWhenStarting) {
    // One character from each range: plain ASCII, one that takes two bytes in UTF-8, and one
    // beyond U+FFFF, which UTF-16 holds as the pair D83D DE00, UTF-8 as F0 9F 98 80 and UTF-32 as
    // the number 1F600.
    const QString text = u"A\u00e9\U0001F600"_s;
    const struct {
        TextMark mark;
        QByteArray first;  // piece 1: mark and text
        QByteArray more;   // piece 2: the text alone
    } cases[] = {
        {TextMark::Utf8, bytesOf({0xEF, 0xBB, 0xBF, 'A', 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80}),
         bytesOf({'A', 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80})},
        {TextMark::Utf16Le, bytesOf({0xFF, 0xFE, 'A', 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE}),
         bytesOf({'A', 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE})},
        {TextMark::Utf16Be, bytesOf({0xFE, 0xFF, 0, 'A', 0, 0xE9, 0xD8, 0x3D, 0xDE, 0x00}),
         bytesOf({0, 'A', 0, 0xE9, 0xD8, 0x3D, 0xDE, 0x00})},
        {TextMark::Utf32Le,
         bytesOf({0xFF, 0xFE, 0, 0, 'A', 0, 0, 0, 0xE9, 0, 0, 0, 0x00, 0xF6, 0x01, 0}),
         bytesOf({'A', 0, 0, 0, 0xE9, 0, 0, 0, 0x00, 0xF6, 0x01, 0})},
        {TextMark::Utf32Be,
         bytesOf({0, 0, 0xFE, 0xFF, 0, 0, 0, 'A', 0, 0, 0, 0xE9, 0, 0x01, 0xF6, 0x00}),
         bytesOf({0, 0, 0, 'A', 0, 0, 0, 0xE9, 0, 0x01, 0xF6, 0x00})},
    };
    for (const auto& c : cases) {
        useFormat(c.mark);
        WriteTextFile(text, target, 1);
        EXPECT_EQ(readBytes(target), c.first) << int(c.mark);
        // The file from the first write is still there, so this adds the text without a second
        // mark.
        WriteTextFile(text, target, 2);
        EXPECT_EQ(readBytes(target), c.first + c.more) << int(c.mark);
        // Appending to a file that is not there yet creates it, so it begins with the mark.
        QFile::remove(target);
        WriteTextFile(text, target, 2);
        EXPECT_EQ(readBytes(target), c.first) << int(c.mark);
    }
    // Without a mark: windows-1252, nothing in front.
    useFormat(TextMark::None);
    WriteTextFile(u"A\u00e9\u20ac"_s, target, 1);
    // The euro sign is the single byte 0x80 in windows-1252 but has no place in Latin-1, so this
    // tells the two apart.
    EXPECT_EQ(readBytes(target), bytesOf({'A', 0xE9, 0x80}));
    // FileIsUnicode without an exact mark is the classic Unicode format, UTF-16 LE.
    encodingState() = EncodingState{false, true, TextMark::None};
    WriteTextFile(u"A"_s, target, 1);
    EXPECT_EQ(readBytes(target), bytesOf({0xFF, 0xFE, 'A', 0}));
}

TEST_F(Writer, CharacterOutsideTheCodePageLeavesTheFileAsItWas) {
    // U+1F600 takes two QChars but must be reported as one character. A lone surrogate is no
    // character, so even the Unicode formats refuse it; at the end of the text it fails at once
    // here, as WriteTextFile has no later piece to wait for.
    const struct {
        QString text;
        TextMark format;
        QString description;
    } cases[] = {
        {u"x\u0101y"_s, TextMark::None,
         u"The text holds the character \"\u0101\" (U+0101), which windows-1252 cannot hold; "
         "\"%1\" was left as it was."_s},
        {u"\U0001F600"_s, TextMark::None,
         u"The text holds the character \"\U0001F600\" (U+1F600), which windows-1252 cannot "
         "hold; \"%1\" was left as it was."_s},
        {QString(QChar(0xDC00)), TextMark::Utf8,
         u"The text holds a lone surrogate (U+DC00), which UTF-8 cannot hold; \"%1\" was left as "
         "it was."_s},
        {u"a"_s + QChar(0xD800), TextMark::Utf32Be,
         u"The text holds a lone surrogate (U+D800), which UTF-32 BE cannot hold; \"%1\" was "
         "left as it was."_s},
    };
    for (const auto& c : cases) {
        writeBytes(target, "old content");
        useFormat(c.format);
        // Piece 1 would replace the old content and piece 2 would extend it; both must fail before
        // the target changes.
        EXPECT_EQ(failureOf([&] { WriteTextFile(c.text, target, 1); }), c.description.arg(target));
        EXPECT_EQ(readBytes(target), "old content");
        EXPECT_EQ(failureOf([&] { WriteTextFile(c.text, target, 2); }), c.description.arg(target));
        EXPECT_EQ(readBytes(target), "old content");
    }
    EXPECT_EQ(folderEntries(temp.path()), QStringList{u"out.vcf"_s});
}

TEST_F(Writer, EveryWindows1252ByteSurvivesARoundTrip) {
    QByteArray all;
    // The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no assigned character in windows-1252, so
    // they survive only if reading and writing map them the same way.
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
    }
    const QString source = temp.write(u"all.txt"_s, all);
    QStringList blocks;
    LoadFileBlocks(source, blocks);
    WriteTextFile(blocks.join(QString()), target, 1);
    EXPECT_EQ(readBytes(target), all);
}

TEST_F(Writer, ResultFileShowsNothingBeforeCommitAndJoinsPairsSplitBetweenPieces) {
    const QString pair = u"\U0001F600"_s;
    const struct {
        TextMark format;
        QByteArray bytes;
    } cases[] = {
        {TextMark::Utf8, bytesOf({0xEF, 0xBB, 0xBF, 'a', 0xF0, 0x9F, 0x98, 0x80, 'b'})},
        {TextMark::Utf32Le,
         bytesOf({0xFF, 0xFE, 0, 0, 'a', 0, 0, 0, 0x00, 0xF6, 0x01, 0x00, 'b', 0, 0, 0})},
        {TextMark::Utf16Be, bytesOf({0xFE, 0xFF, 0, 'a', 0xD8, 0x3D, 0xDE, 0x00, 0, 'b'})},
    };
    for (const auto& c : cases) {
        writeBytes(target, "old");
        useFormat(c.format);
        ResultFile result;
        // Ends in the first half of the pair, which has to be held back until piece 3 begins with
        // the second. Encoded separately, the halves would not give the one four-byte character
        // expected in UTF-8.
        result.write(u"a"_s + pair[0], target, 1);
        result.write(QString(), target, 2);  // an empty piece between the halves
        result.write(pair[1] + u"b"_s, target, 3);
        EXPECT_EQ(readBytes(target), "old");
        result.commit();
        EXPECT_EQ(readBytes(target), c.bytes) << int(c.format);
    }
    {
        writeBytes(target, "old");
        useFormat(TextMark::Utf8);
        ResultFile result;
        result.write(u"a"_s + pair[0], target, 1);  // the pair's other half never comes
        EXPECT_FALSE(failureOf([&] { result.commit(); }).isEmpty());
        EXPECT_EQ(readBytes(target), "old");
    }
    {
        // The end of this block destroys the object without a commit, which must discard the
        // piece; the checks come after it for that reason.
        ResultFile abandoned;
        abandoned.write(u"new"_s, target, 1);
    }
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(folderEntries(temp.path()), QStringList{u"out.vcf"_s});
}

TEST_F(Writer, ResultFileWritesNothingMoreAfterAFailedPiece) {
    writeBytes(target, "old");
    // The format is still windows-1252 from SetUp, so the first piece can be written and U+0101 in
    // the second cannot.
    ResultFile result;
    result.write(u"fine "_s, target, 1);
    EXPECT_FALSE(failureOf([&] { result.write(u"\u0101"_s, target, 2); }).isEmpty());
    // A later piece of the same output must not be gathered onto the old content instead.
    EXPECT_FALSE(failureOf([&] { result.write(u"more"_s, target, 3); }).isEmpty());
    // After a failed piece the commit neither throws nor touches the target, so even "fine ",
    // which was accepted, does not arrive.
    result.commit();
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(folderEntries(temp.path()), QStringList{u"out.vcf"_s});
}
