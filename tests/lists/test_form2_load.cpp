/*
 * Feeds small set files to a dialog and checks what reaches its two parallel lists, find and
 * replacement. A test writes bytes into a temporary folder, calls load with a path and a
 * separator, then compares both lists and the messages the fake recorded. The result of load does
 * not report success: it is false when the input is refused, but true even after a read error or a
 * full list. The fake keeps collecting messages, so loops clear it before each round.
 */
#include <QFile>
#include <vector>

#include "Form2Fixture.h"
#include "SetFile.h"

namespace {

// Reads up to the terminating null, so a null inside the literal would cut the text there.
QString u(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Turns each byte into one character, so expected texts must be plain ASCII. An empty item stays
// in the list as an empty entry and keeps its position.
QStringList texts(const std::vector<const char*>& items) {
    QStringList list;
    for (const char* item : items) {
        list << QLatin1String(item);
    }
    return list;
}

using LoadSetsTest = Form2Test;

TEST_F(LoadSetsTest, AnEmptySeparatorIsRefusedFirstAndTheDialogStaysOpen) {
    const QString path = folder.write(QStringLiteral("sets.txt"), "a::b\r\n");
    // The first path exists and the second is empty, yet both rounds give the separator message
    // alone: that check comes before any look at the path.
    for (const QString& box : {path, QString()}) {
        fake.clear();
        EXPECT_FALSE(load(box, QString()));
        EXPECT_EQ(fake.messageTexts(),
                  QStringList{QStringLiteral("You must enter separating character(s).")});
        EXPECT_EQ(fake.shown[0].caption, AppTitle());
        EXPECT_EQ(fake.shown[0].icon, MessageIcon::None);
    }
    EXPECT_EQ(find.count(), 0);
}

TEST_F(LoadSetsTest, ABlankPathDoesNothingAndShowsNothing) {
    // The separator is valid here, so the false result can only come from the path. Blanks alone
    // count as no path at all.
    for (const QString& box : {QString(), QStringLiteral("   ")}) {
        EXPECT_FALSE(load(box, QStringLiteral("::")));
    }
    EXPECT_TRUE(fake.shown.isEmpty());
}

TEST_F(LoadSetsTest, AMissingHiddenOrFolderPathIsNotFoundAndTheDialogStaysOpen) {
    const QString file = folder.write(QStringLiteral("sets.txt"), "a::b\r\n");
    const QString paths[] = {
        folder.file(QStringLiteral("missing.txt")),
        folder.write(QStringLiteral(".hidden.txt"), "a::b\r\n"),
        folder.mkdir(QStringLiteral("folder")),
        QStringLiteral("  ") + file,  // the blanks stay in the path that is looked up
        file + QLatin1Char('/'),
    };
    for (const QString& path : paths) {
        fake.clear();
        EXPECT_FALSE(load(path, QStringLiteral("::"))) << path.toStdString();
        // ASSERT leaves the test when nothing was shown; shown[0] would otherwise be read from an
        // empty list.
        ASSERT_EQ(fake.shown.size(), 1);
        EXPECT_EQ(fake.shown[0].text, path + QStringLiteral(" not found."));
        EXPECT_EQ(fake.shown[0].caption, QStringLiteral("File Not Found"));
        EXPECT_EQ(fake.shown[0].icon, MessageIcon::Critical);
        EXPECT_EQ(fake.shown[0].buttons, MessageButtons::Ok);
    }
    EXPECT_EQ(find.count(), 0);
}

TEST_F(LoadSetsTest, EachSeparatorSplitsItsOwnFileAfterTheSetsAlreadyListed) {
    // Only the first two pieces of a line count: "x->y->z" gives x and y, and z is dropped. A line
    // without the separator is skipped, but an empty piece is kept, so "::" alone gives an empty
    // find with an empty replacement. The match is exact in letter case: "aXb" is not split at
    // "x". Equal find texts are not merged, as the two "a" entries show.
    const struct {
        const char* bytes;
        const char* separator;
        std::vector<const char*> finds;
        std::vector<const char*> replacements;
    } cases[] = {
        {"hi,hello\r\npeter,pete\r\n", ",", {"hi", "peter"}, {"hello", "pete"}},
        {"hi,hello\r\npeter,pete\r\n", "::", {}, {}},
        {"a-b->c\r\nx->y->z\r\nno arrow\r\n", "->", {"a-b", "x"}, {"c", "y"}},
        {"   \r\na b\r\n\r\n", " ", {"", "a"}, {"", "b"}},
        {"a::b::c\r\n::\r\na::\r\n::b\r\n", "::", {"a", "", "a", ""}, {"b", "", "", "b"}},
        {"aXb\r\naxb\r\n", "x", {"a"}, {"b"}},
        {"", "::", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The boxes outlive each round, so the sets of the previous case must go first. The pair
        // added next shows that loading appends and does not replace.
        SetList(find, replacement).clear();
        SetList(find, replacement).append(QStringLiteral("old"), QStringLiteral("set"));
        const QString path = folder.write(QStringLiteral("import.txt"), c.bytes);
        open();
        fake.clear();
        EXPECT_TRUE(load(path, QLatin1String(c.separator)));
        EXPECT_TRUE(fake.shown.isEmpty());  // nothing shown, not even "no sets found"
        EXPECT_EQ(finds(), QStringList{QStringLiteral("old")} + texts(c.finds));
        EXPECT_EQ(replacements(), QStringList{QStringLiteral("set")} + texts(c.replacements));
    }
}

TEST_F(LoadSetsTest, ASavedSetFileComesBackInItsOrder) {
    // These boxes are separate from the fixture's, so what is compared below can only have come
    // through the file. The pairs cover outer blanks, an empty replacement and characters beyond
    // ASCII.
    QComboBox savedFind, savedReplacement;
    SetList saved(savedFind, savedReplacement);
    saved.append(QStringLiteral("b"), QStringLiteral("2"));
    saved.append(QStringLiteral(" a "), QString());
    saved.append(u(u"caf\u00e9"), u(u"\u20ac"));
    const QString path = folder.file(QStringLiteral("saved.txt"));
    SaveSetsToFile(path, savedFind, savedReplacement);

    EXPECT_TRUE(load(path, QStringLiteral("::")));
    EXPECT_EQ(finds(), saved.findTexts());
    EXPECT_EQ(replacements(), saved.replaceTexts());
}

TEST_F(LoadSetsTest, AUtf16SetFileIsReadThroughItsMark) {
    const QString text = u(u"\u4e2d::\u6587\r\nname::\U0001F600\r\n");
    QByteArray bytes("\xff\xfe");
    // size() counts 16-bit units, two for the emoji, so twice that is the byte count. The units
    // are copied in the machine's own order, which fits the FF FE mark on a little-endian machine.
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QString path = folder.write(QStringLiteral("unicode.txt"), bytes);

    EXPECT_TRUE(load(path, QStringLiteral("::")));
    EXPECT_EQ(finds(), (QStringList{u(u"\u4e2d"), QStringLiteral("name")}));
    EXPECT_EQ(replacements(), (QStringList{u(u"\u6587"), u(u"\U0001F600")}));
}

// A line break inside a replacement would be written into every card: LF alone ends a line in a
// UTF-8 set file too.
TEST_F(LoadSetsTest, AUtf8SetFileWithLfLineEndsGivesEverySetWithoutLineBreaks) {
    const QString path = folder.write(QStringLiteral("utf8.txt"),
                                      "\xef\xbb\xbfN\xc3\xa4me::Name\nTEL::PHONE\r\nA::B\n");
    EXPECT_TRUE(load(path, QStringLiteral("::")));
    EXPECT_EQ(finds(), (QStringList{u(u"N\u00e4me"), QStringLiteral("TEL"), QStringLiteral("A")}));
    // Splitting at CR LF alone would leave "Name", a line feed and "TEL" together as the first
    // replacement.
    EXPECT_EQ(replacements(),
              (QStringList{QStringLiteral("Name"), QStringLiteral("PHONE"), QStringLiteral("B")}));
}

TEST_F(LoadSetsTest, ASetFileWithoutAMarkIsReadAsUtf8WhenItIsUtf8) {
    const QString path =
        folder.write(QStringLiteral("utf8.txt"), "M\xc3\xbcller::Zo\xc3\xab\nTEL::PHONE\n");
    EXPECT_TRUE(load(path, QStringLiteral("::")));
    // Reading one byte as one character would turn the two bytes C3 BC into two characters instead
    // of the single u with diaeresis.
    EXPECT_EQ(finds(), (QStringList{u(u"M\u00fcller"), QStringLiteral("TEL")}));
    EXPECT_EQ(replacements(), (QStringList{u(u"Zo\u00eb"), QStringLiteral("PHONE")}));
}

TEST_F(LoadSetsTest, AFileThatCannotBeReadIsReportedOnceAddsNothingAndClosesTheDialog) {
    // A UTF-8 mark before bytes that are no UTF-8: the reader refuses the file.
    const QString path = folder.write(QStringLiteral("broken.txt"), "\xef\xbb\xbf\xff\xfe::b\r\n");
    EXPECT_TRUE(load(path, QStringLiteral("::")));
    const QStringList reports = fake.errorReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(
        QStringLiteral("\r\nin Zelphico2021/08/31.Form2.PushButton1_Click at line 4")));
    EXPECT_EQ(find.count(), 0);
    EXPECT_EQ(replacement.count(), 0);
}

TEST_F(LoadSetsTest, AFullSetListStopsTheLoadWithOneReportAndBothListsStillPairUp) {
    // Leaves exactly one free place. The set "a" takes the last index, MaxCount - 1, "b" meets the
    // limit, and "c" is not tried, or there would be a second report.
    for (int i = 0; i < SetList::MaxCount - 1; ++i) {
        find.addItem(QStringLiteral("f"));
        replacement.addItem(QStringLiteral("r"));
    }
    const QString path = folder.write(QStringLiteral("sets.txt"), "a::1\r\nb::2\r\nc::3\r\n");
    EXPECT_TRUE(load(path, QStringLiteral("::")));
    EXPECT_EQ(fake.errorReports().size(), 1);
    EXPECT_EQ(find.count(), SetList::MaxCount);
    // Equal counts show that the refused set left no half of itself in either list.
    EXPECT_EQ(replacement.count(), SetList::MaxCount);
    EXPECT_EQ(replacement.itemText(SetList::MaxCount - 1), QStringLiteral("1"));
}

}  // namespace
