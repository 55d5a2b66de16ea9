/*
 * Tests the folder walk of GetSubDirectories2016 on real temporary folders, and with it the file
 * listing, the existence and name checks and the folder chooser. The walk takes a list that holds
 * the start folder and extends it in place, level by level, with paths that end in a separator.
 * Failures that are hard to cause on disk come from a lister set through setFolderLister, which
 * passes other folders on to ListFolderOnDisk. FakeDialogs records the dialogs, so a test can tell
 * a silent skip from a reported error.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "ChildProcess.h"
#include "ChooserTree.h"
#include "ErrorTrap.h"
#include "Events.h"
#include "Failure.h"
#include "FakeDialogs.h"
#include "FolderChooserDialog.h"
#include "FolderListing.h"
#include "FolderWalk.h"
#include "TestFiles.h"

namespace {

class FolderWalkTest : public ::testing::Test {
protected:
    // The lister is set for the whole program, so one left behind would make listings fail in
    // later tests.
    ~FolderWalkTest() override { setFolderLister({}); }

    // The folder's path as the walk writes it, with its trailing separator.
    QString folder(const QString& relative = QString()) const {
        // The start folder needs its own case: joined with an empty name, its path would end in
        // two separators and match nothing the walk writes.
        return relative.isEmpty() ? tree.path() + QLatin1Char('/')
                                  : tree.path() + QLatin1Char('/') + relative + QLatin1Char('/');
    }
    QStringList walk(bool recurse = true) const {
        QStringList folders{folder()};
        GetSubDirectories2016(folders, recurse);
        return folders;
    }
    // Makes the listing of the named folders fail as the file system would.
    void failListing(const QStringList& relatives, ListingFailure failure) {
        QStringList paths;
        for (const QString& r : relatives) {
            paths << folder(r);
        }
        // The lister runs long after this function has returned, so it holds copies of the paths
        // and the failure. It compares whole paths, which is why they are built with folder() and
        // its trailing separator.
        setFolderLister([paths, failure](const QString& f) {
            if (paths.contains(f)) {
                return FolderListing{{}, failure, QStringLiteral("Permission denied")};
            }
            return ListFolderOnDisk(f);
        });
    }

    TempFolder tree;
    FakeDialogs fakeDialogs;
};

TEST_F(FolderWalkTest, BreadthFirstLevelByLevelGroupedByParent) {
    // Made out of order on purpose: the expected order must come from the walk, not from the order
    // of creation.
    for (const char* name : {"b/z", "a/y", "a/x/deep", "C"}) {
        tree.mkdir(QLatin1String(name));
    }
    tree.write(QStringLiteral("a/file.vcf"), "x");  // files are no folders
    // Names are sorted without regard to case, or "C" would come before "a". "a/x/deep" comes
    // after "b/z" because a whole level is finished before the next one starts.
    EXPECT_EQ(walk(),
              (QStringList{folder(), folder(QStringLiteral("a")), folder(QStringLiteral("b")),
                           folder(QStringLiteral("C")), folder(QStringLiteral("a/x")),
                           folder(QStringLiteral("a/y")), folder(QStringLiteral("b/z")),
                           folder(QStringLiteral("a/x/deep"))}));
    // Without recursion the list ends with the direct subfolders.
    EXPECT_EQ(walk(false), (QStringList{folder(), folder(QStringLiteral("a")),
                                        folder(QStringLiteral("b")), folder(QStringLiteral("C"))}));
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
}

TEST_F(FolderWalkTest, FolderWithoutSubfoldersStaysAsItWas) {
    tree.write(QStringLiteral("only.vcf"), "x");
    EXPECT_EQ(walk(), QStringList{folder()});
}

TEST_F(FolderWalkTest, EveryNameIsWalkedButTheHiddenSystemFolders) {
    TempFolder outside;
    outside.mkdir(QStringLiteral("inner"));
    const struct {
        const char16_t* name;
        bool walked;
    } cases[] = {
        {u"Dvo\u0159\u00e1k", true},
        {u"\u041a\u043e\u043d\u0442\u0430\u043a\u0442\u044b", true},
        {u"Contacts \u2013 2021", true},
        {u"\u20acuro", true},
        {u"What?", true},
        {u"\U0001F4C7 Cards", true},
        {u"tab\there", true},
        {u"caf\u00e9 \u65e5\u672c", true},
        {u"a.b.", true},
        {u"~old", true},
        {u".Trash-1000", false},
        {u".local", false},
        {u"..hidden too", false},
        {u".link", false},      // a link to a folder: 1046
        {u".snapshot", false},  // read-only as well: 23, still a hidden system folder here
        {u"a link", true},      // one of an ordinary name is walked like its folder
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        // Picks out ".link" and "a link". Both point to the outside folder, which has its own
        // "inner", so the checks below fit links and real folders alike.
        if (name.endsWith(QStringLiteral("link"))) {
            ASSERT_TRUE(QFile::link(outside.path(), tree.file(name)));
        } else {
            tree.mkdir(name + QStringLiteral("/inner"));
        }
    }
    const QByteArray readOnly = QFile::encodeName(tree.file(QStringLiteral(".snapshot")));
    // The write permission goes only after "inner" has been made inside.
    ASSERT_EQ(::chmod(readOnly.constData(), 0555), 0);
    // A name whose bytes are no UTF-8 cannot be named again as text: it is passed over.
    const QByteArray rawName = QFile::encodeName(tree.path()) + "/raw\xff";
    // Made with a system call on raw bytes, since a QString could not carry the byte 0xff into the
    // name.
    ASSERT_EQ(::mkdir(rawName.constData(), 0755), 0);
    // The result is kept for later, so that the odd folders can be put right before the checks
    // begin.
    const QStringList walked = walk();
    ::rmdir(rawName.constData());  // the temporary folder's clean-up cannot name it
    ::chmod(readOnly.constData(), 0755);

    QStringList expected{folder()};
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(walked.contains(folder(name)), c.walked) << name.toStdString();
        EXPECT_EQ(walked.contains(folder(name + QStringLiteral("/inner"))), c.walked)
            << name.toStdString();
        if (c.walked) {
            expected << folder(name) << folder(name + QStringLiteral("/inner"));
        }
    }
    // The sizes show that nothing beyond the table was walked, such as the folder with the raw
    // name. Eleven names are walked, each with its "inner", and with the start folder that makes
    // 23. The lists themselves are not compared, as the table is not in the order of the walk.
    EXPECT_EQ(walked.size(), expected.size()) << walked.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
}

TEST_F(FolderWalkTest, ChosenFolderIsWalkedWhateverItsName) {
    tree.mkdir(QStringLiteral(".config/app/.cache"));
    tree.mkdir(QStringLiteral(".config/app/Contacts"));
    // The rule about a leading dot holds for folders met on the way, not for the one the walk
    // starts from; ".cache" further down is still left out.
    QStringList folders{folder(QStringLiteral(".config"))};
    GetSubDirectories2016(folders, true);
    EXPECT_EQ(folders,
              (QStringList{folder(QStringLiteral(".config")), folder(QStringLiteral(".config/app")),
                           folder(QStringLiteral(".config/app/Contacts"))}));
}

TEST_F(FolderWalkTest, WalkFailureIsReportedWithTheWalksTagAndTheWalkGoesOn) {
    tree.mkdir(QStringLiteral("a/below"));
    tree.mkdir(QStringLiteral("b/below"));
    const QString failing = folder(QStringLiteral("a"));
    setFolderLister([failing](const QString& f) {
        if (f == failing) {
            // Raises an error from inside the listing instead of returning a ListingFailure, so it
            // reaches the error handling of the walk itself.
            fail(QStringLiteral("Out of memory"));
        }
        return ListFolderOnDisk(f);
    });
    // "a" stays in the list but nothing below it is added, while "b" is walked as usual. A folder
    // that may not be read is dropped instead, as the next test shows.
    EXPECT_EQ(walk(),
              (QStringList{folder(), folder(QStringLiteral("a")), folder(QStringLiteral("b")),
                           folder(QStringLiteral("b/below"))}));
    EXPECT_EQ(
        fakeDialogs.errorReports(),
        QStringList{errorReportText(
            QStringLiteral("Out of memory"),
            QStringLiteral("in BrunvelTitle2021/08/31.AddFolder.GetSubDirectories2016 "), 1)});
}

TEST_F(FolderWalkTest, FoldersThatCannotBeListedAreDroppedAndTheWalkGoesOn) {
    for (const char* name : {"locked1/below", "locked2/below", "open/below"}) {
        tree.mkdir(QLatin1String(name));
    }
    // The two locked folders are neighbours on purpose. If dropping the first moved the second
    // into its place and the walk then stepped on, the second would be missed and stay in the
    // list.
    failListing({QStringLiteral("locked1"), QStringLiteral("locked2")}, ListingFailure::Permission);
    EXPECT_EQ(walk(), (QStringList{folder(), folder(QStringLiteral("open")),
                                   folder(QStringLiteral("open/below"))}));
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
}

TEST_F(FolderWalkTest, StartFolderThatCannotBeListedIsRemoved) {
    tree.mkdir(QStringLiteral("sub"));
    for (ListingFailure failure : {ListingFailure::Permission, ListingFailure::Missing}) {
        // An empty relative path stands for the start folder itself, so the walk fails at its
        // first listing and leaves an empty list.
        failListing({QString()}, failure);
        EXPECT_TRUE(walk().isEmpty());
    }
    // Any other failure ends the work on the folder but keeps it.
    failListing({QString()}, ListingFailure::Other);
    EXPECT_EQ(walk(), QStringList{folder()});
}

TEST_F(FolderWalkTest, UnreadableFolderOnDisk) {
    const QString locked = tree.mkdir(QStringLiteral("locked"));
    tree.mkdir(QStringLiteral("locked/below"));
    tree.mkdir(QStringLiteral("open"));
    // The walk below may run as another user, who must be able to read the start folder to get as
    // far as "locked".
    ASSERT_EQ(::chmod(QFile::encodeName(tree.path()).constData(), 0755), 0);
    // Takes all permissions away, and only now, since "below" had to be made inside first.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    // The superuser reads every folder: the walk runs as "nobody" when the tests run as root.
    const int result = inChildAsNobody([&] {
        return walk() == QStringList{folder(), folder(QStringLiteral("open"))} &&
                       fakeDialogs.shown.isEmpty()
                   ? 0
                   : 1;
    });
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    EXPECT_EQ(result, 0);
}

TEST_F(FolderWalkTest, PathsOf260CharactersOrMoreAreWalked) {
    // If folder() has 20 characters, room is 238: the path of "fits" is 20 + 238 + 1 = 259 long,
    // and that of "longer" is 260. The length of the temporary path varies, so the names are made
    // to fit it.
    const int room = 259 - folder().size() - 1;  // a child's path with its separator: 259
    ASSERT_GT(room, 10);
    // Linux file systems commonly allow 255 bytes for one name, so a longer one could not be
    // created at all.
    ASSERT_LT(room + 1, 256);
    const QString fits(room, QLatin1Char('f'));
    const QString longer(room + 1, QLatin1Char('t'));
    tree.mkdir(fits + QStringLiteral("/kept"));
    tree.mkdir(longer + QStringLiteral("/kept too"));
    ASSERT_EQ(folder(longer).size(), 260);
    EXPECT_EQ(walk(), (QStringList{folder(), folder(fits), folder(longer),
                                   folder(fits + QStringLiteral("/kept")),
                                   folder(longer + QStringLiteral("/kept too"))}));
}

TEST_F(FolderWalkTest, LinksAreWalkedOnceAndNeverRound) {
    TempFolder outside;
    outside.mkdir(QStringLiteral("x"));
    tree.mkdir(QStringLiteral("a"));
    // Points back to the start folder. Followed, it would lead to "a/up/a/up" and so on without
    // end.
    ASSERT_TRUE(QFile::link(tree.path(), tree.file(QStringLiteral("a/up"))));
    ASSERT_TRUE(QFile::link(outside.path(), tree.file(QStringLiteral("a/elsewhere"))));
    // Leads to the same folder as "elsewhere", which comes first by name and is therefore the one
    // walked.
    ASSERT_TRUE(QFile::link(outside.path(), tree.file(QStringLiteral("a/same"))));
    // Its target does not exist, so there is no folder to walk.
    ASSERT_TRUE(QFile::link(tree.file(QStringLiteral("gone")), tree.file(QStringLiteral("dead"))));
    // A link to a folder not met before is walked like the folder; one back up the tree, or to
    // a folder already met, is not.
    EXPECT_EQ(walk(), (QStringList{folder(), folder(QStringLiteral("a")),
                                   folder(QStringLiteral("a/elsewhere")),
                                   folder(QStringLiteral("a/elsewhere/x"))}));
}

TEST_F(FolderWalkTest, ClosingTheProgramStopsTheWalk) {
    tree.mkdir(QStringLiteral("a/b"));
    // Set before the walk begins, so even the first level of subfolders is not added; the start
    // folder stays.
    markProgramClosing();
    const QStringList folders = walk();
    // Reset before the check, because the mark holds for the whole program and this fixture does
    // not clear it.
    resetProgramClosing();
    EXPECT_EQ(folders, QStringList{folder()});
}

TEST_F(FolderWalkTest, FilesInFolderTakeHiddenFilesAndLeaveFolders) {
    tree.write(QStringLiteral("b.vcf"), "x");
    tree.write(QStringLiteral(".hidden.vcf"), "x");
    tree.write(QStringLiteral("A.VCF"), "x");
    tree.write(QStringLiteral("noext"), "x");
    // This folder, the pipe and the dead link below have names that fit "*.vcf", so only their
    // kind can keep them out of the result.
    tree.mkdir(QStringLiteral("folder.vcf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.file(QStringLiteral("pipe.vcf"))).constData(), 0644),
              0);
    ASSERT_TRUE(
        QFile::link(tree.file(QStringLiteral("gone")), tree.file(QStringLiteral("dead.vcf"))));
    ASSERT_TRUE(
        QFile::link(tree.file(QStringLiteral("b.vcf")), tree.file(QStringLiteral("link.vcf"))));
    // The result starts with an empty text, so the files begin at index 1. "*.*" also takes
    // "noext", which has no dot.
    EXPECT_EQ(GetFilesInFolder(tree.path(), QStringLiteral("*.*")),
              (QStringList{QString(), QStringLiteral(".hidden.vcf"), QStringLiteral("A.VCF"),
                           QStringLiteral("b.vcf"), QStringLiteral("link.vcf"),
                           QStringLiteral("noext")}));
    // The folder may be given with or without its trailing separator. The pattern ignores case, as
    // "A.VCF" shows, and a link to a regular file counts as a file.
    EXPECT_EQ(GetFilesInFolder(folder(), QStringLiteral("*.vcf")),
              (QStringList{QString(), QStringLiteral(".hidden.vcf"), QStringLiteral("A.VCF"),
                           QStringLiteral("b.vcf"), QStringLiteral("link.vcf")}));
    // ".*" at the end of a pattern also fits a name without any extension.
    EXPECT_EQ(GetFilesInFolder(tree.path(), QStringLiteral("noext.*")),
              (QStringList{QString(), QStringLiteral("noext")}));
}

TEST_F(FolderWalkTest, FilesInFolderWithNoneFoundIsOneEmptyText) {
    tree.mkdir(QStringLiteral("empty/sub.vcf"));
    // A folder without files and a missing folder give the same result, so a caller cannot tell
    // them apart by it. A refused listing throws instead.
    EXPECT_EQ(GetFilesInFolder(tree.file(QStringLiteral("empty")), QStringLiteral("*.*")),
              QStringList{QString()});
    EXPECT_EQ(GetFilesInFolder(tree.file(QStringLiteral("missing")), QStringLiteral("*.*")),
              QStringList{QString()});
    // The lister knows the folder with its trailing separator while the call below names it
    // without one: the separator is added before the listing.
    failListing({QStringLiteral("empty")}, ListingFailure::Permission);
    EXPECT_THROW(GetFilesInFolder(tree.file(QStringLiteral("empty")), QStringLiteral("*.*")),
                 Failure);
}

TEST_F(FolderWalkTest, FileExistsApiForRegularFilesOnly) {
    const QString file = tree.write(QStringLiteral("f.vcf"), "x");
    const QString pipe = tree.file(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const struct {
        QString path;
        bool exists;
    } cases[] = {{file, true},
                 {tree.path(), false},
                 {tree.file(QStringLiteral("missing")), false},
                 {pipe, false},
                 {QString(), false}};
    // A folder, a pipe and an empty path count as not existing here, although the first two are on
    // the disk.
    for (const auto& c : cases) {
        EXPECT_EQ(FileExistsApi(c.path), c.exists) << c.path.toStdString();
    }
}

TEST(HasInvalidNameChars, OnlyWhatNoNameOfTheFileSystemCanHold) {
    const struct {
        const char16_t* name;
        bool invalid;
    } cases[] = {
        {u"", false},
        {u"Contacts 2021", false},
        {u"caf\u00e9 \u00ff", false},
        {u"~{}", false},
        {u"\u00a0", false},
        {u"a\u2013b", false},
        {u"\u20ac", false},
        {u"\u0081", false},
        {u"\u009f", false},
        {u"\u007f", false},
        {u"tab\t", false},
        {u"a?b", false},
        {u"\u65e5\u672c", false},
        {u"\U0001F600", false},
        {u"a/b", true},
        {u"/", true},
    };
    // Only "/" makes a name in the table invalid; control characters, "?" and an empty name pass.
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(HasInvalidNameChars(name), c.invalid) << name.toStdString();
    }
    // Tested outside the table because fromUtf16 reads a text only up to its first zero, so the
    // character would be lost there.
    EXPECT_TRUE(HasInvalidNameChars(QStringLiteral("nul") + QChar(0)));
}

TEST(BrowseForFolder, GivesTheChosenFolderWithoutTrailingSeparator) {
    FakeDialogs fake;
    const struct {
        const char* answer;
        const char* result;
    } cases[] = {{"/data/Contacts", "/data/Contacts"},
                 {"/data/Contacts/", "/data/Contacts"},
                 {"/", "/"},
                 {"", ""}};
    // The separator is cut from "/data/Contacts/" but not from "/", which would become an empty
    // text and look like the last case, where no folder is given.
    for (const auto& c : cases) {
        fake.answerNextFolderChooser(QLatin1String(c.answer));
        EXPECT_EQ(BrowseForFolder(nullptr, QStringLiteral("Please select folder:"),
                                  QStringLiteral("/start")),
                  QLatin1String(c.result));
    }
    // Four calls must have shown four dialogs; the assertion also guards the access to the first
    // one below.
    ASSERT_EQ(fake.shown.size(), 4);
    EXPECT_EQ(fake.shown[0].text, QStringLiteral("Please select folder:"));
    EXPECT_EQ(fake.shown[0].defaultText, QStringLiteral("/start"));
}

}  // namespace

// Where the folder chooser shows a folder, the walk walks it, and only there.
TEST_F(FolderWalkTest, TheChooserShowsTheFoldersTheWalkWalks) {
    for (const char16_t* name : {u"Dvo\u0159\u00e1k", u"What?", u"\u20acuro", u"\U0001F4C7",
                                 u".Trash-1000", u".local", u"a.b", u"~old"}) {
        tree.mkdir(QString::fromUtf16(name));
    }
    FolderChooserDialog chooser(nullptr, QStringLiteral("Please select folder:"), tree.path());
    QStringList shown = FoldersShownBelow(chooser, tree.path());
    QStringList walked;
    // mid(1) leaves out the start folder. Each path loses its trailing separator before the last
    // part is taken: "/t/a.b/" becomes "/t/a.b" and gives "a.b", where the uncut path would give
    // an empty text.
    for (const QString& path : walk(false).mid(1)) {
        walked << path.chopped(1).section(QLatin1Char('/'), -1);
    }
    // Only the set of folders has to agree, so both lists are sorted before they are compared.
    shown.sort();
    walked.sort();
    EXPECT_EQ(shown, walked);
    // Eight folders were made and the two with a leading dot are left out. Without this check, two
    // empty lists would pass as equal.
    EXPECT_EQ(walked.size(), 6);
}
