/*
 * Checks how the mark at the start of a file is recognised and what the shared encoding state
 * holds afterwards. One table of file heads drives the parameterized tests: each head is written
 * to a temporary file, read through IsUnicodeFile or a loader, and the state is compared with the
 * expected mark. That state outlives a call, so it is reset before each of these tests and again
 * between the two loaders. The last test reads paths that must fail and checks which parts of an
 * earlier load's state survive.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "Failure.h"
#include "TestFiles.h"
#include "TextFileAccess.h"

namespace {

struct MarkCase {
    const char* name;
    QByteArray head;
    TextMark mark;
};

// GoogleTest finds this overload through the argument's type and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

// The UTF-32 little-endian mark begins with the UTF-16 one, so FF FE 00 00 must give Utf32Le,
// while FF FE 00 41 and the three bytes FF FE 00 must give Utf16Le.
const MarkCase markCases[] = {
    {"utf32le", bytesOf({0xFF, 0xFE, 0x00, 0x00}), TextMark::Utf32Le},
    {"utf32be", bytesOf({0x00, 0x00, 0xFE, 0xFF}), TextMark::Utf32Be},
    {"utf8", bytesOf({0xEF, 0xBB, 0xBF}), TextMark::Utf8},
    {"utf8WithText", bytesOf({0xEF, 0xBB, 0xBF, 'A'}), TextMark::Utf8},
    {"utf16le", bytesOf({0xFF, 0xFE}), TextMark::Utf16Le},
    {"utf16leNotUtf32", bytesOf({0xFF, 0xFE, 0x00, 0x41}), TextMark::Utf16Le},
    {"utf16leThreeBytes", bytesOf({0xFF, 0xFE, 0x00}), TextMark::Utf16Le},
    {"utf16be", bytesOf({0xFE, 0xFF}), TextMark::Utf16Be},
    {"utf16beBeforeZeros", bytesOf({0xFE, 0xFF, 0x00, 0x00}), TextMark::Utf16Be},
    {"oneByteFF", bytesOf({0xFF}), TextMark::None},
    {"cutUtf8Mark", bytesOf({0xEF, 0xBB}), TextMark::None},
    {"cutUtf32BeMark", bytesOf({0x00, 0x00, 0xFE}), TextMark::None},
    {"empty", QByteArray(), TextMark::None},
    {"plainText", QByteArray("BEGIN:VCARD"), TextMark::None},
};

// UTF-8 is left out because it has a flag of its own, FileIsUtf8.
bool isUnicode(TextMark mark) {
    return mark == TextMark::Utf16Le || mark == TextMark::Utf16Be || mark == TextMark::Utf32Le ||
           mark == TextMark::Utf32Be;
}

class MarkTest : public ::testing::TestWithParam<MarkCase> {
protected:
    void SetUp() override { resetEncodingState(); }
    TempFolder temp;
};

}  // namespace

TEST_P(MarkTest, FirstRowThatHoldsDecides) {
    const MarkCase& c = GetParam();
    const QString path = temp.write(QStringLiteral("f"), c.head);
    // Starting from the opposite of the right answer makes a write to this flag by IsUnicodeFile
    // show up in the last check.
    encodingState().FileIsUnicode = !isUnicode(c.mark);  // the test itself leaves it alone

    EXPECT_EQ(IsUnicodeFile(path), isUnicode(c.mark));
    EXPECT_EQ(encodingState().FileIsUtf8, c.mark == TextMark::Utf8);
    EXPECT_EQ(encodingState().mark, c.mark);
    EXPECT_EQ(encodingState().FileIsUnicode, !isUnicode(c.mark));
}

TEST_P(MarkTest, LoadersSetBothFlagsFromTheMark) {
    const MarkCase& c = GetParam();
    const QString path = temp.write(QStringLiteral("f"), c.head);
    QStringList blocks;
    try {
        LoadFileBlocks(path, blocks);
    } catch (const Failure&) {
        // A mark whose body is cut off is refused, but the mark it has still counts.
    }
    EXPECT_TRUE(stateIs(c.mark == TextMark::Utf8, isUnicode(c.mark), c.mark));

    // Without this reset, the state left by LoadFileBlocks could satisfy the check on
    // LoadFileLines.
    resetEncodingState();
    try {
        LoadFileLines(path);
    } catch (const Failure&) {
    }
    EXPECT_TRUE(stateIs(c.mark == TextMark::Utf8, isUnicode(c.mark), c.mark));
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkTest, ::testing::ValuesIn(markCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarkTestFailure, UnreadableFileClearsOnlyFileIsUtf8AndReachesTheCaller) {
    TempFolder temp;
    const QString utf16 = temp.write(QStringLiteral("u16.vcf"), bytesOf({0xFF, 0xFE, 'A', 0}));
    const QString missing = temp.file(QStringLiteral("missing.vcf"));
    const QString folder = temp.mkdir(QStringLiteral("sub"));

    for (const QString& bad : {missing, folder}) {
        // Sets FileIsUnicode and the Utf16Le mark, which the failing calls must leave in place;
        // FileIsUtf8 is then set by hand so that its clearing is visible.
        LoadFileLines(utf16);
        encodingState().FileIsUtf8 = true;
        EXPECT_THROW(IsUnicodeFile(bad), Failure);
        EXPECT_TRUE(stateIs(false, true, TextMark::Utf16Le));

        encodingState().FileIsUtf8 = true;
        // The entry put in beforehand shows that a failed load leaves the caller's list as it was.
        QStringList blocks{QStringLiteral("kept")};
        EXPECT_THROW(LoadFileBlocks(bad, blocks), Failure);
        EXPECT_TRUE(stateIs(false, true, TextMark::Utf16Le));
        EXPECT_EQ(blocks, QStringList{QStringLiteral("kept")});
    }

    try {
        LoadFileLines(missing);
        ADD_FAILURE() << "a missing file was read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.description,
                  QStringLiteral("Cannot read \"%1\": No such file or directory").arg(missing));
    }
    try {
        LoadFileLines(folder);
        ADD_FAILURE() << "a folder was read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.description,
                  QStringLiteral("Cannot read \"%1\": Is a directory").arg(folder));
    }
}
