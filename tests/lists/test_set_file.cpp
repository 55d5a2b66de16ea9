/*
 * Checks how pairs of find and replacement text become a set file and come back from one. The
 * first tests call the text functions directly: SetFileText builds lines joined by "::",
 * SplitSetLines reads them, and SetsThatDoNotLoadBack must agree with what a round trip through
 * both really changes. The later tests share a fixture whose two combo boxes hold the sets; they
 * save into a temporary folder and compare raw bytes, so encoding, mark and line ends all count.
 * Questions raised during a save go to the fake dialogs, so a Yes has to be arranged before the
 * save starts.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>

#include "Failure.h"
#include "FakeDialogs.h"
#include "SetFile.h"
#include "SetList.h"
#include "TestFiles.h"
#include "TextFileAccess.h"

namespace {

QString u(const char16_t* text) {
    return QString::fromUtf16(text);
}

TEST(SetFileText, OneLinePerSetEachEndingInCrLfNothingEscaped) {
    EXPECT_EQ(SetFileText({}, {}), QString());
    EXPECT_EQ(SetFileText({QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("x::y")},
                          {QStringLiteral("b"), QString(), QStringLiteral("z")}),
              QStringLiteral("a::b\r\nc::\r\nx::y::z\r\n"));
}

// The sets named are exactly those that the set file and a load with "::" do not give back: every
// find and replacement text of colons and letters up to four characters is tried.
TEST(SetsThatDoNotLoadBack, AreThoseASaveAndALoadChange) {
    QStringList texts = {QString()};
    for (int length = 1; length <= 4; ++length) {
        const QStringList shorter = texts;
        for (const QString& t : shorter) {
            // Only texts made in the previous round are lengthened, so none is built twice: 1 + 2
            // + 4 + 8 + 16 = 31 texts, which give 961 pairs below.
            if (t.size() == length - 1) {
                texts << t + QLatin1Char(':') << t + QLatin1Char('a');
            }
        }
    }
    QStringList finds, replacements;
    for (const QString& find : texts) {
        for (const QString& replacement : texts) {
            finds << find;
            replacements << replacement;
        }
    }
    const QList<int> named = SetsThatDoNotLoadBack(finds, replacements);
    // The file text ends in CR LF, so the split leaves an empty last piece. It holds no separator
    // and gives no set, which keeps loaded in step with finds, index by index.
    const QList<ImportedSet> loaded = SplitSetLines(
        SetFileText(finds, replacements).split(QStringLiteral("\r\n")), QStringLiteral("::"));
    ASSERT_EQ(loaded.size(), finds.size());
    int changedCount = 0;
    for (int i = 0; i < finds.size(); ++i) {
        // The load cuts at the first "::". "TEL:" with "PHONE:" is saved as "TEL:::PHONE:" and
        // comes back as "TEL" and ":PHONE:", whereas "N" with ":M:" survives.
        const bool changed =
            loaded[i].findText != finds[i] || loaded[i].replacementText != replacements[i];
        changedCount += changed ? 1 : 0;
        EXPECT_EQ(named.contains(i), changed)
            << finds[i].toStdString() << " / " << replacements[i].toStdString();
    }
    // Without a changed pair the loop above would pass even if no set were ever named.
    EXPECT_GT(changedCount, 0);
    // The examples that matter: a field name with its colon, and texts holding the separator.
    EXPECT_EQ(
        SetsThatDoNotLoadBack({QStringLiteral("TEL:"), QStringLiteral("N"), QStringLiteral("a::b"),
                               QStringLiteral("x"), QStringLiteral("q")},
                              {QStringLiteral("PHONE:"), QStringLiteral(":M:"), QStringLiteral("c"),
                               QStringLiteral("y::z"), QStringLiteral(":r")}),
        (QList<int>{0, 2, 3}));
}

TEST(Windows1252CanHold, KnowsTheCodePageExactly) {
    const struct {
        const char16_t* text;
        bool holds;
    } cases[] = {
        {u"plain ASCII \r\n", true},
        {u"\u00e9\u00ff\u00a0", true},              // Latin-1 upper half
        {u"\u20ac\u201c\u201d\u0160\u0178", true},  // the 0x80-0x9F table
        {u"\u0081\u008d\u008f\u0090\u009d", true},  // the five unassigned bytes
        {u"\u0080", false},                         // 0x80 is the euro sign
        {u"\u009f", false},
        {u"caf\u00e9 \u4e2d", false},  // CJK
        {u"\u0151", false},            // o with double acute
        {u"\U0001F600", false},        // beyond the BMP
    };
    // A code below U+0100 is no guarantee: U+0080 fails because its byte already stands for
    // another character, while U+0081 passes because its byte is unassigned.
    for (const auto& c : cases) {
        EXPECT_EQ(Windows1252CanHold(u(c.text)), c.holds) << u(c.text).toStdString();
    }
}

TEST(SplitSetLines, ReadsEverySetAndSkipsLinesWithoutTheSeparator) {
    const struct {
        const char* line;
        const char* separator;
        const char* find;  // nullptr: the line gives no set
        const char* replacement;
    } cases[] = {
        {"hi,hello", ",", "hi", "hello"},
        {"hi,hello", "::", nullptr, nullptr},
        {"a::b::c", "::", "a", "b"},
        {"::", "::", "", ""},
        {"a::", "::", "a", ""},
        {"::b", "::", "", "b"},
        {"a, b", ",", "a", " b"},
        {"aXb", "x", nullptr, nullptr},
        {"a-b->c", "->", "a-b", "c"},
        {"   ", "::", nullptr, nullptr},
        {"   ", " ", "", ""},
        {"", "::", nullptr, nullptr},
    };
    // Text behind a second separator is dropped, so "a::b::c" gives "a" and "b", and three blanks
    // cut at a blank give two empty texts.
    for (const auto& c : cases) {
        const QList<ImportedSet> sets =
            SplitSetLines({QLatin1String(c.line)}, QLatin1String(c.separator));
        SCOPED_TRACE(std::string(c.line) + " / " + c.separator);
        if (!c.find) {
            EXPECT_TRUE(sets.isEmpty());
            continue;
        }
        // This has to stop the test on failure, since sets[0] below needs an element.
        ASSERT_EQ(sets.size(), 1);
        EXPECT_EQ(sets[0].findText, QLatin1String(c.find));
        EXPECT_EQ(sets[0].replacementText, QLatin1String(c.replacement));
    }
}

TEST(SplitSetLines, KeepsFileOrder) {
    const QList<ImportedSet> sets =
        SplitSetLines({QStringLiteral("b::2"), QStringLiteral("skip"), QStringLiteral("a::1")},
                      QStringLiteral("::"));
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets[0].findText, QStringLiteral("b"));
    EXPECT_EQ(sets[1].findText, QStringLiteral("a"));
}

// SaveSetsToFile on two lists filled by the test.
class SaveSetsTest : public ::testing::Test {
protected:
    void add(const QString& findText, const QString& replacementText) {
        // The SetList is a temporary; the pairs stay in the two combo boxes, where save picks them
        // up.
        SetList(find, replacement).append(findText, replacementText);
    }
    void save(const QString& path) { SaveSetsToFile(path, find, replacement); }

    FakeDialogs fake;
    TempFolder folder;
    QComboBox find;
    QComboBox replacement;
};

TEST_F(SaveSetsTest, WritesWindows1252WithCrLfAfterEveryLine) {
    add(QStringLiteral("a"), QStringLiteral("b"));
    add(QStringLiteral("c"), QString());
    add(u(u"caf\u00e9"), u(u"\u20ac"));
    const QString path = folder.file(QStringLiteral("sets.txt"));
    save(path);
    EXPECT_EQ(readBytes(path), QByteArray("a::b\r\nc::\r\ncaf\xe9::\x80\r\n"));
    EXPECT_TRUE(fake.shown.isEmpty());  // a new file: no question, nothing shown
}

TEST_F(SaveSetsTest, ASetOutsideTheCodePageSendsTheWholeFileOutAsUtf16WithItsMark) {
    add(QStringLiteral("a"), u(u"\u00e9"));
    add(u(u"\u4e2d"), u(u"\U0001F600"));
    const QString path = folder.file(QStringLiteral("sets.txt"));
    save(path);
    const QString expected = u(u"a::\u00e9\r\n\u4e2d::\U0001F600\r\n");
    QByteArray utf16("\xff\xfe");
    // size() counts UTF-16 units and U+1F600 takes two, so the 13 units here make 26 bytes behind
    // the 2-byte mark. They stand in the machine's own byte order, which agrees with FF FE on a
    // little-endian one.
    utf16.append(reinterpret_cast<const char*>(expected.utf16()), expected.size() * 2);
    EXPECT_EQ(readBytes(path), utf16);
}

TEST_F(SaveSetsTest, LeavesTheSharedEncodingStateAsItFoundIt) {
    // The starting state says UTF-8 while the set needs UTF-16, so a save that left its own choice
    // behind would show up.
    encodingState() = EncodingState{true, false, TextMark::Utf8};
    add(u(u"\u4e2d"), QStringLiteral("x"));
    save(folder.file(QStringLiteral("sets.txt")));
    EXPECT_TRUE(encodingState().FileIsUtf8);
    EXPECT_EQ(encodingState().mark, TextMark::Utf8);
    // The state outlives the test, so it goes back to its defaults for tests that run later in the
    // same process.
    encodingState() = EncodingState{};
}

TEST_F(SaveSetsTest, AnExistingFileIsOverwrittenOnlyAfterYes) {
    const QString path = folder.write(QStringLiteral("old.txt"), "old content");
    add(QStringLiteral("a"), QStringLiteral("b"));

    save(path);  // the fake answers No
    EXPECT_EQ(readBytes(path), QByteArray("old content"));
    ASSERT_EQ(fake.shown.size(), 1);
    EXPECT_EQ(fake.shown[0].text,
              QStringLiteral("Are you sure you wish to overwrite ") + path + QStringLiteral(" ?"));
    EXPECT_EQ(fake.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(fake.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(fake.shown[0].caption, AppTitle());

    fake.answerNextMessage(MessageAnswer::Yes);
    save(path);
    EXPECT_EQ(readBytes(path), QByteArray("a::b\r\n"));
}

// With no set added, the text to write is empty, so neither a line end nor a mark may remain of
// the 11 old bytes.
TEST_F(SaveSetsTest, AnEmptyListTruncatesTheFileToZeroBytes) {
    const QString path = folder.write(QStringLiteral("old.txt"), "old content");
    fake.answerNextMessage(MessageAnswer::Yes);
    save(path);
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST_F(SaveSetsTest, AFolderIsAskedAboutThenRefusedWithAFailure) {
    const QString path = folder.mkdir(QStringLiteral("sub"));
    add(QStringLiteral("a"), QStringLiteral("b"));
    fake.answerNextMessage(MessageAnswer::Yes);
    // The Yes only gets past the overwrite question; the write itself then fails, and the folder
    // must still be there.
    EXPECT_THROW(save(path), Failure);
    EXPECT_EQ(fake.shown.size(), 1);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

}  // namespace
