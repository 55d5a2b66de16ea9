/*
 * Checks how the files of a folder tree get into the list through AddFolderTree. The first tests
 * pass in a scripted FolderSource, whose walk, listing and attribute functions return fixed data,
 * so that paths, attribute values and failures can be set exactly. The later ones build real
 * folders under a temporary folder and leave the source out, which runs the real walk and listing.
 * In both, a folder's own files come before those of its subfolders, and files are filtered by
 * name and attributes before they are appended.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <algorithm>

#include "AddFolder.h"
#include "ChildProcess.h"
#include "Events.h"
#include "Failure.h"
#include "FakeDialogs.h"
#include "FileList.h"
#include "FileListTexts.h"
#include "FileListView.h"
#include "ReplaceText.h"
#include "TestFiles.h"

namespace {

// A file system of the test's making: fixed subfolders and names, every file opens.
struct ScriptedSource {
    // Records the folders handed to the walk, copied before the scripted subfolders are added.
    QStringList walkInput;
    // Records the folders in the order they were listed, including those whose listing then fails.
    QStringList listedFolders;
    QStringList subfolders;                        // what the walk appends
    QMap<QString, QStringList> namesByFolder;      // names, without the position-0 placeholder
    QMap<QString, std::int32_t> attributesByPath;  // 32 (archive) when absent
    QStringList failingFolders;

    // The three functions hold a pointer to this object, so it must outlive the FolderSource it
    // returns.
    FolderSource source() {
        return FolderSource{
            [this](QStringList& folders, bool) {
                walkInput = folders;
                folders << subfolders;
            },
            [this](const QString& folder, const QString&) {
                listedFolders << folder;
                if (failingFolders.contains(folder)) {
                    fail(QStringLiteral("Permission denied: ") + folder);
                }
                // The listing puts an empty string at position 0 and the names after it.
                // AddFolderTree relies on that layout, so a list without the placeholder would not
                // match what it reads.
                return QStringList{QString()} + namesByFolder.value(folder);
            },
            [this](const QString& path) { return attributesByPath.value(path, 32); },
        };
    }
};

}  // namespace

// The root is where separators double. The walk gets "//" and returns "//sub/", the listing is
// asked for "//sub" without the closing slash, and the entry still comes out as "/sub/b.vcf".
TEST(AddFolderTree, RootFolderGivesSingleSeparators) {
    FileListView list;
    ScriptedSource fs;
    fs.subfolders = {QStringLiteral("//sub/")};
    fs.namesByFolder[QStringLiteral("/")] = {QStringLiteral("a.vcf")};
    fs.namesByFolder[QStringLiteral("//sub")] = {QStringLiteral("b.vcf")};
    EXPECT_TRUE(AddFolderTree(list, QStringLiteral("/"), QStringLiteral("*.vcf"), {}, fs.source()));
    EXPECT_EQ(fs.walkInput, QStringList{QStringLiteral("//")});
    EXPECT_EQ(fs.listedFolders, (QStringList{QStringLiteral("/"), QStringLiteral("//sub")}));
    EXPECT_EQ(entries(list), (QStringList{QStringLiteral("/a.vcf"), QStringLiteral("/sub/b.vcf")}));
}

// A name that begins with a tilde is refused, while one inside the name does no harm. Of the
// attribute values tried here only exactly 34 (32 + 2) is refused: 2, 35 and 38 pass although they
// also hold the hidden bit. "~.h2.vcf" shows that the tilde decides even when the attributes would
// pass.
TEST(AddFolderTree, FoundFilesPassTheAcceptanceRule) {
    FileListView list;
    ScriptedSource fs;
    // The hidden bit stands for a hidden name, so the words that hold it go with such names.
    for (const char* name : {"~$x.vcf", "a~b.vcf", ".h34.vcf", ".h2.vcf", ".h35.vcf", ".h38.vcf",
                             "ok.vcf", "~.h2.vcf"}) {
        fs.namesByFolder[QStringLiteral("/d")] << QLatin1String(name);
    }
    fs.attributesByPath = {{QStringLiteral("/d/.h34.vcf"), 34},
                           {QStringLiteral("/d/.h2.vcf"), 2},
                           {QStringLiteral("/d/.h35.vcf"), 35},
                           {QStringLiteral("/d/.h38.vcf"), 38},
                           {QStringLiteral("/d/~.h2.vcf"), 2}};
    AddFolderTree(list, QStringLiteral("/d"), QStringLiteral("*.vcf"), {}, fs.source());
    EXPECT_EQ(entries(list),
              (QStringList{QStringLiteral("/d/a~b.vcf"), QStringLiteral("/d/.h2.vcf"),
                           QStringLiteral("/d/.h35.vcf"), QStringLiteral("/d/.h38.vcf"),
                           QStringLiteral("/d/ok.vcf")}));
}

// A failed listing costs only that folder. Its description goes to the callback, and the loop
// continues with /d/open.
TEST(AddFolderTree, FolderThatCannotBeListedIsReportedAndTheNextIsTaken) {
    FileListView list;
    ScriptedSource fs;
    fs.subfolders = {QStringLiteral("/d/locked/"), QStringLiteral("/d/open/")};
    fs.failingFolders = {QStringLiteral("/d/locked")};
    fs.namesByFolder[QStringLiteral("/d/open")] = {QStringLiteral("c.vcf")};
    QStringList reports;
    AddFolderTree(
        list, QStringLiteral("/d"), QStringLiteral("*.vcf"),
        [&](const QString& description) { reports << description; }, fs.source());
    EXPECT_EQ(reports, QStringList{QStringLiteral("Permission denied: /d/locked")});
    EXPECT_EQ(entries(list), QStringList{QStringLiteral("/d/open/c.vcf")});
}

// The mark is set inside the walk, before any listing, so a.vcf must not appear and the result is
// false.
TEST(AddFolderTree, ClosingTheWindowDuringTheWalkStopsAtOnce) {
    FileListView list;
    ScriptedSource fs;
    fs.namesByFolder[QStringLiteral("/d")] = {QStringLiteral("a.vcf")};
    FolderSource source = fs.source();
    source.walk = [](QStringList&, bool) { markProgramClosing(); };
    EXPECT_FALSE(AddFolderTree(list, QStringLiteral("/d"), QStringLiteral("*.vcf"), {}, source));
    // The mark belongs to the whole program, not to this list or source. Left set, it would stop
    // the additions of later tests.
    resetProgramClosing();
    EXPECT_EQ(FileList::count(list), 0);
}

// The same addition on folders made on disk, through the real walk and listing.
class AddFolderOnDisk : public ::testing::Test {
protected:
    FakeDialogs fake;
    FileListView list;
    TempFolder temp;
    // The tree is a subfolder of the temporary one and comes into being with the first file
    // written below it.
    QString root() const { return temp.file(QStringLiteral("tree")); }
    QString at(const char* relative) const {
        return root() + QLatin1Char('/') + QLatin1String(relative);
    }
    void make(const char* relative) {
        temp.write(QStringLiteral("tree/") + QLatin1String(relative), "BEGIN:VCARD\r\n");
    }
};

// The files are made deepest first and sub2 before sub1, so the expected order cannot come from
// the order of creation. It goes by depth: r.vcf, then both first-level folders, then the second
// level. The notes.txt files fall to the "*.vcf" pattern.
TEST_F(AddFolderOnDisk, OwnFilesFirstThenLevelByLevel) {
    for (const char* name : {"sub2/deep2/d2.vcf", "sub1/deep/d1.vcf", "sub2/s2.vcf", "sub1/s1.vcf",
                             "r.vcf", "notes.txt", "sub1/notes.txt"}) {
        make(name);
    }
    EXPECT_TRUE(AddFolderTree(list, root(), QStringLiteral("*.vcf")));
    EXPECT_EQ(entries(list), (QStringList{at("r.vcf"), at("sub1/s1.vcf"), at("sub2/s2.vcf"),
                                          at("sub1/deep/d1.vcf"), at("sub2/deep2/d2.vcf")}));
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

TEST_F(AddFolderOnDisk, TildeNamesAndHiddenArchiveFilesAreSkipped) {
    for (const char* name : {"~$x.vcf", "a~b.vcf", ".hidden.vcf", ".readonly.vcf"}) {
        make(name);
    }
    // Without write permission the hidden file's attributes are no longer the refused combination
    // of hidden and archive alone, so it is listed while .hidden.vcf is not.
    QFile::setPermissions(at(".readonly.vcf"), QFile::ReadOwner | QFile::ReadGroup);
    AddFolderTree(list, root(), QStringLiteral("*.vcf"));
    QStringList found = entries(list);
    found.sort();
    EXPECT_EQ(found, (QStringList{at(".readonly.vcf"), at("a~b.vcf")}));
}

// Neither call looks at what is already in the list, so the second run repeats the same entries
// after the first.
TEST_F(AddFolderOnDisk, SameFolderTwiceListsEachFileTwice) {
    make("a.vcf");
    make("sub/b.vcf");
    AddFolderTree(list, root(), QStringLiteral("*.vcf"));
    AddFolderTree(list, root(), QStringLiteral("*.vcf"));
    EXPECT_EQ(entries(list),
              (QStringList{at("a.vcf"), at("sub/b.vcf"), at("a.vcf"), at("sub/b.vcf")}));
}

// A hidden folder takes everything below it along: card.vcf under .local/share/Trash/files has no
// hidden part in its last three folders, yet it is left out because of .local.
TEST_F(AddFolderOnDisk, FoldersOfEveryNameGiveTheirFilesButHiddenSystemFoldersNone) {
    const struct {
        const char16_t* folder;
        bool added;
    } cases[] = {
        {u"Dvo\u0159\u00e1k", true},
        {u"\u041a\u043e\u043d\u0442\u0430\u043a\u0442\u044b", true},
        {u"Contacts \u2013 2021", true},
        {u"\u20acuro", true},
        {u"What?", true},
        {u"\U0001F4C7", true},
        {u".local/share/Trash/files", false},
        {u".thunderbird", false},
    };
    QStringList expected;
    for (const auto& c : cases) {
        const QString path = temp.write(
            QStringLiteral("tree/") + QString::fromUtf16(c.folder) + QStringLiteral("/card.vcf"),
            "BEGIN:VCARD\r\n");
        if (c.added) {
            expected << path;
        }
    }
    AddFolderTree(list, root(), QStringLiteral("*.vcf"));
    QStringList found = entries(list);
    // Both lists are sorted because only the set of files matters here, not the order in which the
    // folders are visited.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

TEST_F(AddFolderOnDisk, PathsUpToTheSystemsLimitAreListed) {
    // The limit, 4,096 bytes, holds the path and its closing NUL. Bytes count, not characters.
    const auto bytes = [](const QString& path) { return int(QFile::encodeName(path).size()); };
    QString folder = root();
    // The euro sign takes three bytes in UTF-8, so a segment is 60 * 3 + 20 = 200 bytes but only
    // 80 characters. A limit counted in characters would give a different result.
    const QString segment = QString(60, QChar(0x20AC)) + QString(20, QLatin1Char('d'));
    while (bytes(folder) + 1 + bytes(segment) < 4000) {
        folder += QLatin1Char('/') + segment;
    }
    // The last folder takes what is left but a name of twelve bytes.
    folder += QLatin1Char('/') + QString(4095 - bytes(folder) - 1 - 1 - 12, QLatin1Char('e'));
    const QString file = folder + QStringLiteral("/cccccccc.vcf");
    ASSERT_EQ(bytes(file), 4095);
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(file, "BEGIN:VCARD\r\n");
    AddFolderTree(list, root(), QStringLiteral("*.vcf"));
    EXPECT_EQ(entries(list), QStringList{file});
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

TEST_F(AddFolderOnDisk, FileThatCannotBeReadIsListedAndTheRunReportsIt) {
    make("locked.vcf");
    make("open.vcf");
    // The child runs as another user and needs to pass through both folders, whatever mode they
    // were created with.
    for (const QString& folder : {temp.path(), root()}) {
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(at("locked.vcf")).constData(), 0), 0);
    // Mode 0 does not stop root, so the check would prove nothing if the tests ran as root. The
    // outcome comes back as a number: 1 for a wrong list, 2 for a wrong report, 0 when both are
    // right.
    const int result = inChildAsNobody([&] {
        AddFolderTree(list, root(), QStringLiteral("*.vcf"));
        if (entries(list) != QStringList{at("locked.vcf"), at("open.vcf")}) {
            return 1;
        }
        // Listing needs rights on the folder, not on the file, so the missing permission first
        // shows when the replacement opens the file.
        const FixedOutputOptions overOriginal(OutputPlacement::OverOriginal, QString());
        ReplaceTextInFile(overOriginal, at("locked.vcf"), QStringLiteral("VCARD"),
                          QStringLiteral("vCard"));
        const QStringList reports = fake.errorReports();
        return reports.size() == 1 && reports[0].contains(QStringLiteral("Permission denied")) ? 0
                                                                                               : 2;
    });
    EXPECT_EQ(result, 0);
}
