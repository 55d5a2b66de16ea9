/*
 * Checks how files picked by the user become list entries. The first tests cover the packed text
 * of a file chooser, which ChosenPaths takes apart into full paths, along with the chooser
 * requests and the size limit of the name buffer. The fixture tests then write small list files to
 * a temporary folder, load them with LoadListFromFile and compare the entries in order. Loading
 * appends to whatever the list holds, so a test that loads repeatedly must count on that or clear
 * the list in between.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "AddFiles.h"
#include "ChooserSelection.h"
#include "Failure.h"
#include "FakeDialogs.h"
#include "FileList.h"
#include "FileListTexts.h"
#include "FileListView.h"
#include "TestFiles.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a chooser result for several files: the folder first, then the bare names, with a NUL
// between neighbours and none at the end.
QString nulJoined(const QStringList& parts) {
    return parts.join(QChar(u'\0'));
}

}  // namespace

// A result without a NUL is one complete path and comes back untouched, even with a doubled slash
// inside. Only a folder followed by names is joined, and an empty result gives no path at all.
TEST(ChosenPaths, OnePathStaysAsItIsAndSeveralJoinTheFolderAndEachName) {
    const struct {
        QString result;
        QStringList paths;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("/data//odd name .vcf"), {QStringLiteral("/data//odd name .vcf")}},
        {nulJoined({QStringLiteral("/data"), QStringLiteral("b.vcf"), QStringLiteral("a.vcf")}),
         {QStringLiteral("/data/b.vcf"), QStringLiteral("/data/a.vcf")}},
        // A root folder: the doubled separator becomes one.
        {nulJoined({QStringLiteral("/"), QStringLiteral("x.vcf"), QStringLiteral("y.txt")}),
         {QStringLiteral("/x.vcf"), QStringLiteral("/y.txt")}},
        // An empty name would stand for the folder itself.
        {nulJoined({QStringLiteral("/data"), QStringLiteral("a.vcf"), QString()}),
         {QStringLiteral("/data/a.vcf")}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChosenPaths(c.result), c.paths) << c.result.toStdString();
    }
}

// Whatever folders the chosen files come from, each reaches the list under its own full path.
TEST(ChosenPaths, EveryFileTheChooserGivesBackIsListedUnderItsOwnPath) {
    // Several of these selections mix folders, which one folder plus bare names cannot express
    // directly. Packing and unpacking are tested as a round trip, so the packed form may change as
    // long as paths and order survive.
    const QList<QStringList> selections = {
        {QStringLiteral("/d/a/x.vcf"), QStringLiteral("/d/b/y.vcf")},
        {QStringLiteral("/d/b/y.vcf"), QStringLiteral("/d/a/x.vcf"), QStringLiteral("/d/a/z.vcf")},
        {QStringLiteral("/home/x.vcf"), QStringLiteral("/tmp/deep/er/y.vcf")},
        {QStringLiteral("/x.vcf"), QStringLiteral("/d/y.vcf")},
        {QStringLiteral("/d/x.vcf")},
    };
    for (const QStringList& files : selections) {
        EXPECT_EQ(ChosenPaths(ChooserResultFromFiles(files)), files)
            << files.join(u' ').toStdString();
    }
}

TEST(ChooserRequests, TitlesFiltersAndSeveralFiles) {
    const FileChooserRequest add = AddFilesChooserRequest();
    EXPECT_EQ(add.title, QStringLiteral("Add File(s) - Hold Ctrl to select multiple files"));
    EXPECT_EQ(add.filter, QStringLiteral("VCF Files (*.vcf)|*.vcf|All Files (*.*)|*.*|"));
    EXPECT_TRUE(add.multiSelect);
    EXPECT_TRUE(add.initialFolder.isEmpty());
    const FileChooserRequest lists = LoadListsChooserRequest();
    EXPECT_EQ(lists.title,
              QStringLiteral("Load List(s) - Hold Ctrl to select multiple list files"));
    EXPECT_EQ(lists.filter, QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|"));
    EXPECT_TRUE(lists.multiSelect);
}

// The limit is inclusive: a text of exactly ChooserNameBufferSize characters still fits, and one
// more does not.
TEST(ChooserNameBuffer, HoldsExactlyItsSize) {
    EXPECT_TRUE(FitsChooserNameBuffer(QString(ChooserNameBufferSize, QLatin1Char('a'))));
    EXPECT_FALSE(FitsChooserNameBuffer(QString(ChooserNameBufferSize + 1, QLatin1Char('a'))));
}

class LoadListFromFileTest : public ::testing::Test {
protected:
    FakeDialogs fake;
    FileListView list;
    TempFolder folder;
};

TEST_F(LoadListFromFileTest, SkipsEmptyAndSpaceLinesAndTakesEveryOtherLineUnchanged) {
    // Seven lines give five entries. The empty line and the one of spaces are dropped, but a lone
    // tab counts as text, outer spaces are kept, and the last line counts although no line break
    // ends it.
    const QString listFile = folder.write(
        QStringLiteral("list.txt"),
        "/d/a.vcf\r\n\r\n    \r\n\t\r\n  /d/lead.vcf \r\n/nowhere/missing.txt\r\n/d/a.vcf");
    LoadListFromFile(list, listFile);
    EXPECT_EQ(entries(list),
              (QStringList{QStringLiteral("/d/a.vcf"), QStringLiteral("\t"),
                           QStringLiteral("  /d/lead.vcf "), QStringLiteral("/nowhere/missing.txt"),
                           QStringLiteral("/d/a.vcf")}));
    EXPECT_TRUE(fake.shown.isEmpty());  // no existence or extension test of the entries

    // A second load adds the same five entries again, giving 10: nothing is cleared or checked for
    // duplicates.
    LoadListFromFile(list, listFile);
    EXPECT_EQ(FileList::count(list), 10);
}

// Editors that write a UTF-8 mark often end lines with LF alone: each line is still one entry,
// never one entry with line breaks inside that names no file.
TEST_F(LoadListFromFileTest, AUtf8ListFileWithLfLineEndsGivesOneEntryPerLine) {
    const QString listFile =
        folder.write(QStringLiteral("list.txt"), "\xef\xbb\xbf/d/a.vcf\n/d/b.vcf\r\n/d/c.vcf\n\n");
    LoadListFromFile(list, listFile);
    EXPECT_EQ(entries(list), (QStringList{QStringLiteral("/d/a.vcf"), QStringLiteral("/d/b.vcf"),
                                          QStringLiteral("/d/c.vcf")}));
}

// Linux programs write UTF-8 without a mark: such a list names its files as they are; a list
// whose bytes are not UTF-8 is windows-1252.
TEST_F(LoadListFromFileTest, AListFileWithoutAMarkIsReadAsUtf8WhenItIsUtf8) {
    // The encoding is decided for the whole file. In the third case C3 BC alone would be valid
    // UTF-8, but the stray 80 after it is not, so the three bytes are read as windows-1252 and
    // give three characters.
    const struct {
        QByteArray bytes;
        QStringList entries;
    } cases[] = {
        {"/d/M\xc3\xbcller.vcf\n/d/b.vcf\r\n", {u"/d/M\u00fcller.vcf"_s, u"/d/b.vcf"_s}},
        {"/d/M\xfcller.vcf\n", {u"/d/M\u00fcller.vcf"_s}},
        {"/d/\xc3\xbc\x80.vcf\n", {u"/d/\u00c3\u00bc\u20ac.vcf"_s}},
    };
    for (const auto& c : cases) {
        // The list must be emptied for each case, since loading appends.
        FileList::clear(list);
        LoadListFromFile(list, folder.write(QStringLiteral("list.txt"), c.bytes));
        EXPECT_EQ(entries(list), c.entries) << c.bytes.constData();
    }
}

// A missing list file is an expected slip: one plain message, no exception, and the entries
// already there stay.
TEST_F(LoadListFromFileTest, MissingListFileSaysFileNotFound) {
    FileList::append(list, QStringLiteral("/d/kept.vcf"));
    LoadListFromFile(list, folder.file(QStringLiteral("typed-in.txt")));
    ASSERT_EQ(fake.shown.size(), 1);
    EXPECT_EQ(fake.shown[0].text, QStringLiteral("File not found"));
    EXPECT_EQ(fake.shown[0].caption, AppTitle());
    EXPECT_EQ(fake.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(entries(list), QStringList{QStringLiteral("/d/kept.vcf")});
}

// A path that exists but is a folder takes the other way out, an exception to the caller instead
// of a message.
TEST_F(LoadListFromFileTest, FolderInsteadOfAListFileIsAFailure) {
    const QString sub = folder.mkdir(QStringLiteral("not-a-list"));
    EXPECT_THROW(LoadListFromFile(list, sub), Failure);
    EXPECT_EQ(FileList::count(list), 0);
}
