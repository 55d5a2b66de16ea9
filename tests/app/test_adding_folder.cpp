/*
 * Drives the folder-adding command from its chooser through the walk of a real temporary tree to
 * the closing extension test. The walk lets the window handle events, so a zero timer started
 * before the click can act in the middle of the command: read the pointer, click another button or
 * close the window. Answers and timers must therefore be set up before PushButton3_Click is
 * called. The closing flag and the folder lister outlive a test, so the fixture resets both.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "ErrorTrap.h"
#include "Events.h"
#include "FakeDialogs.h"
#include "FileList.h"
#include "FileListView.h"
#include "FolderListing.h"
#include "Form1.h"
#include "SettingsSandbox.h"
#include "SettingsStore.h"
#include "TestFiles.h"

namespace {

// "Add All VCF File(s) In Folder" on folders the test makes, with the folder chooser scripted.
class AddingFolderTest : public ::testing::Test {
protected:
    // Without these resets a close made by one test would still be in force in the next, and a
    // lister could be called after the locals it captured by reference are gone.
    ~AddingFolderTest() override {
        resetProgramClosing();
        setFolderLister({});
    }

    QStringList entries() const {
        QStringList texts;
        for (int i = 1; i <= FileList::count(*form.ListView1); ++i) {
            texts << FileList::entryText(*form.ListView1, i);
        }
        return texts;
    }
    // Returns the full path of the new file, in the form the list shows it, so tests can compare
    // it with entries().
    QString make(const QString& relative) { return temp.write(relative, "BEGIN:VCARD\r\n"); }
    // The marker text tells a missing key from a stored empty text, which reads as empty.
    QString lastFolder() const {
        return settings.store().read(SettingsKey::LastFolder, QStringLiteral("<absent>"));
    }
    // Runs the action once the walk first lets the window handle its events.
    static void duringTheWalk(std::function<void()> action) {
        // The timer cannot fire before events are handled, so nothing runs at this call. Locals
        // captured by reference stay valid because the action fires inside the click that follows.
        // If no events were handled the action would not run, so a test should check something it
        // changed.
        QTimer::singleShot(0, std::move(action));
    }
    int questions() const {
        int n = 0;
        for (const FakeDialogs::Shown& s : fake.shown) {
            // The condition adds 1 when true and 0 when false.
            n += s.kind == FakeDialogs::Kind::Message && s.buttons == MessageButtons::YesNo;
        }
        return n;
    }

    // The window comes last, so it is built after the sandbox and fakes and destroyed before them.
    SettingsSandbox settings;
    FakeDialogs fake;
    TempFolder temp;
    Form1 form;
};

TEST_F(AddingFolderTest, CancelAppendsNothingKeepsLastFolderAndStillTests) {
    settings.store().write(SettingsKey::LastFolder, QStringLiteral("/srv/vcards"));
    FileList::append(*form.ListView1, QStringLiteral("/d/earlier.txt"));
    int pointerAtQuestion = -1;
    // This runs for both dialogs and overwrites the value, so what remains is the pointer at the
    // second one, the question.
    fake.onShow = [&](const FakeDialogs::Shown&) { pointerAtQuestion = form.pointer().value(); };
    form.PushButton3_Click();
    // No folder answer is queued, so the chooser is cancelled; the second dialog is the question
    // about earlier.txt.
    ASSERT_EQ(fake.shown.size(), 2);
    EXPECT_EQ(fake.shown[0].kind, FakeDialogs::Kind::FolderChooser);
    EXPECT_EQ(fake.shown[0].text, QStringLiteral("Please select folder:"));
    EXPECT_EQ(fake.shown[0].defaultText, QStringLiteral("/srv/vcards"));
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(pointerAtQuestion, WindowPointer::Default);
    EXPECT_EQ(lastFolder(), QStringLiteral("/srv/vcards"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("/d/earlier.txt")});
}

TEST_F(AddingFolderTest, ChosenFolderIsRememberedAndItsVcardsAddedUnderTheBusyPointer) {
    // The file in the subfolder is made first but expected last: a folder's own files are listed
    // before those of its subfolders.
    make(QStringLiteral("tree/sub/b.vcf"));
    make(QStringLiteral("tree/a.vcf"));
    make(QStringLiteral("tree/notes.txt"));
    const QString tree = temp.file(QStringLiteral("tree"));
    fake.answerNextFolderChooser(tree);
    int pointerDuringWalk = -1;
    QString lastFolderDuringWalk;
    // Reading both values in mid-walk proves that the folder is stored and the pointer set before
    // the walk, not after it.
    duringTheWalk([&] {
        pointerDuringWalk = form.pointer().value();
        lastFolderDuringWalk = lastFolder();
    });
    form.PushButton3_Click();
    EXPECT_EQ(pointerDuringWalk, WindowPointer::Busy);
    EXPECT_EQ(lastFolderDuringWalk, tree);
    EXPECT_EQ(form.pointer().value(), WindowPointer::Default);
    EXPECT_EQ(entries(),
              (QStringList{tree + QStringLiteral("/a.vcf"), tree + QStringLiteral("/sub/b.vcf")}));
    // The walk itself passed over notes.txt; had it been listed, the extension test would have
    // asked about it.
    EXPECT_EQ(questions(), 0);
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

TEST_F(AddingFolderTest, FolderWhoseFilesCannotBeListedIsReportedAndTheOthersAreAdded) {
    const QString tree = temp.file(QStringLiteral("tree"));
    const QString a = make(QStringLiteral("tree/a.vcf"));
    make(QStringLiteral("tree/locked/c.vcf"));
    const QString b = make(QStringLiteral("tree/open/b.vcf"));
    FileList::append(*form.ListView1, QStringLiteral("/d/earlier.txt"));
    // The walk may still read the folder; by the time its files are listed, it may not.
    const QString locked = tree + QStringLiteral("/locked/");
    // Counts the listings of the locked folder alone. Its first listing makes the count 1 and
    // reads the disk; the second makes it 2 and fails with a permission error.
    QMap<QString, int> listings;
    setFolderLister([&](const QString& folder) {
        if (folder == locked && ++listings[folder] > 1) {
            return FolderListing{
                {}, ListingFailure::Permission, QStringLiteral("Permission denied")};
        }
        return ListFolderOnDisk(folder);
    });
    fake.answerNextFolderChooser(tree);
    form.PushButton3_Click();

    // The report names the folder without the trailing slash that the lister receives.
    const QString report =
        errorReportText(QStringLiteral("Permission denied: ") + tree + QStringLiteral("/locked"),
                        QStringLiteral("in Zelphico2021/08/31.Form1.PushButton3_Click "), 5);
    ASSERT_EQ(fake.errorReports(), QStringList{report});
    for (const FakeDialogs::Shown& s : fake.shown) {
        if (s.text == report) {
            EXPECT_EQ(s.icon, MessageIcon::Exclamation);
            EXPECT_EQ(s.buttons, MessageButtons::Ok);
        }
    }
    // The file c.vcf is absent, yet b.vcf from the later folder is there: the failure costs only
    // the locked folder's files.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("/d/earlier.txt"), a, b}));
    EXPECT_EQ(form.pointer().value(), WindowPointer::Default);
    EXPECT_EQ(questions(), 1);  // the extension test still ran
}

TEST_F(AddingFolderTest, ClearListIsRefusedWhileTheWalkHoldsTheBusyPointer) {
    make(QStringLiteral("tree/a.vcf"));
    FileList::append(*form.ListView1, QStringLiteral("/d/earlier.vcf"));
    fake.answerNextFolderChooser(temp.file(QStringLiteral("tree")));
    // Shows that the click really happened during the walk; otherwise an untouched list would
    // prove nothing.
    bool clicked = false;
    duringTheWalk([&] {
        form.PushButton2->click();
        clicked = true;
    });
    form.PushButton3_Click();
    EXPECT_TRUE(clicked);
    // The earlier entry survives because the clear command did nothing, and the walk's file
    // follows it.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("/d/earlier.vcf"),
                                      temp.file(QStringLiteral("tree/a.vcf"))}));
}

TEST_F(AddingFolderTest, NameFilterDuringTheWalkLeavesTheWalksFilesWhole) {
    make(QStringLiteral("tree/drop-me.vcf"));
    FileList::append(*form.ListView1, QStringLiteral("/d/drop-me.vcf"));
    FileList::append(*form.ListView1, QStringLiteral("/d/keep.vcf"));
    fake.answerNextFolderChooser(temp.file(QStringLiteral("tree")));
    // The capitals show that the filter ignores letter case: it drops "/d/drop-me.vcf".
    fake.answerNextInput(QStringLiteral("DROP-ME"));
    duringTheWalk([&] { form.PushButton17->click(); });
    form.PushButton3_Click();
    // The tree's file of the same name stays, as it joins the list only after the filter has run.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("/d/keep.vcf"),
                                      temp.file(QStringLiteral("tree/drop-me.vcf"))}));
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

TEST_F(AddingFolderTest, SecondFolderAddedDuringTheWalkEachTreeOnce) {
    const QString first = make(QStringLiteral("first/1.vcf"));
    const QString second = make(QStringLiteral("second/2.vcf"));
    // Answers are used in order: the outer click takes "first", and the click made during its walk
    // takes "second".
    fake.answerNextFolderChooser(temp.file(QStringLiteral("first")));
    fake.answerNextFolderChooser(temp.file(QStringLiteral("second")));
    duringTheWalk([&] { form.PushButton3->click(); });
    form.PushButton3_Click();
    // The inner command runs to its end inside the outer walk, so its file is listed first. It
    // also stores its folder after the outer one did, which leaves "second" as the last folder.
    EXPECT_EQ(entries(), (QStringList{second, first}));
    EXPECT_EQ(lastFolder(), temp.file(QStringLiteral("second")));
    EXPECT_EQ(form.pointer().value(), WindowPointer::Default);
}

TEST_F(AddingFolderTest, ClosingTheWindowDuringTheWalkEndsTheCommandAtOnce) {
    make(QStringLiteral("tree/a.txt"));
    // Had the walk gone on after the close, this file would be in the list.
    make(QStringLiteral("tree/sub/b.vcf"));
    form.show();
    fake.answerNextFolderChooser(temp.file(QStringLiteral("tree")));
    duringTheWalk([&] { form.close(); });
    form.PushButton3_Click();
    EXPECT_TRUE(programClosing());
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(questions(), 0);  // no question after the close
}

}  // namespace
