/*
 * Starts the main window on a prepared settings store and program folder, then reads the controls,
 * the stored settings and what the fakes recorded of dialogs and web pages. Starts within one test
 * share the store and the records, so a later start meets the settings an earlier one left, and a
 * test that counts reports a second time clears them first. A failure during the start becomes a
 * report naming a line of the load routine, and the window must still come up. The home page draw,
 * the shortened title and the closing are checked as well.
 */
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QImageWriter>
#include <QTimer>
#include <QTreeWidget>

#include "Addresses.h"
#include "AppTitle.h"
#include "Dialogs.h"
#include "ErrorTrap.h"
#include "HomePage.h"
#include "RememberedChoices.h"
#include "SampleScrambler.h"
#include "StartupFixture.h"

namespace {

const QString LoadTag = QStringLiteral("in Zelphico2021/08/31.Form1.Form_Load at line ");

using Startup = StartupFixture;

// A one-image cursor file of 32 x 32 with its hotspot at (5, 9).
QByteArray cursorFile() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Icon and cursor files share one layout, so an icon is written first and its bytes are then
    // turned into a cursor.
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(image)) {
        return {};
    }
    QByteArray bytes = buffer.data();
    bytes[2] = 2;  // a cursor, whose directory entry holds the hotspot
    // The file header takes 6 bytes, and the hotspot stands at offsets 4 and 6 of the directory
    // entry after it: x at byte 10, y at byte 12. Both are two-byte little-endian numbers, so
    // setting the low byte is enough for values as small as 5 and 9.
    bytes[10] = 5;
    bytes[12] = 9;
    return bytes;
}

TEST_F(Startup, FirstStartWithAnEmptyStore) {
    const QString a = sample(QStringLiteral("a.vcf"));
    const QString b = sample(QStringLiteral("b.vcf"));
    Form1& w = start();
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_TRUE(w.Option4->isChecked());
    EXPECT_TRUE(w.Frame4->isEnabled());
    EXPECT_EQ(w.TabControl1->currentIndex(), 0);
    const QString desktop = GetDesktopFolder();
    EXPECT_TRUE(desktop.endsWith(QLatin1Char('/')));
    EXPECT_EQ(w.Text3->text(), desktop);
    // The default folder is stored as well as shown, so the next start finds it as a stored
    // choice.
    EXPECT_EQ(stored(SettingsKey::OutputFolder), desktop);
    // The snapshot is kept scrambled. Unscrambled, it is the full paths of the samples joined with
    // "|".
    EXPECT_EQ(UnscrambleText(stored(SettingsKey::Snapshot), ScrambleKey), a + QLatin1Char('|') + b);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quorvane Software"));
    EXPECT_EQ(AppTitle(), QStringLiteral("Quorvane"));
    EXPECT_EQ(w.ListView1->headerItem()->text(0), QStringLiteral("File(s)"));
    EXPECT_EQ(w.ListView1->header()->sectionSize(0), 467);
    // The start records the samples in the snapshot but does not put them in the list.
    EXPECT_EQ(FileList::count(*w.ListView1), 0);
    // No HAND-M.CUR was written here. Its absence is no failure, so nothing is reported below
    // either.
    EXPECT_FALSE(w.pointer().hasHandPointer());
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
    EXPECT_TRUE(fakeShell.webPages.isEmpty());
}

// The start-up dresses the window: the skin beside the program, the icon, and a hand pointer
// image that waits for the buttons without changing the window's pointer.
TEST_F(Startup, AppliesTheSkinSetsTheIconAndLoadsTheHandWithoutShowingIt) {
    program.write(QStringLiteral("x/o.cjs"), "QPushButton { color: #123456; }");
    program.write(QStringLiteral("HAND-M.CUR"), cursorFile());
    Form1& w = start();
    EXPECT_EQ(w.styleSheet(), QStringLiteral("QPushButton { color: #123456; }"));
    EXPECT_EQ(w.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    const QList<QSize> sizes = w.windowIcon().availableSizes();
    for (int size : {32, 48, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
    EXPECT_TRUE(w.pointer().hasHandPointer());
    // Having the hand image loaded and showing it are separate states: the pointer value and the
    // window's cursor both stay at the default.
    EXPECT_EQ(w.pointer().value(), WindowPointer::Default);
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
}

// A pipe where the settings file belongs: the start-up never opens it, the window comes up with
// the first start's choices, and what is chosen now is not kept.
TEST_F(Startup, APipeAtTheSettingsFileNeitherHangsTheStartUpNorIsReplaced) {
    const NamedPipe pipe(program.file(QStringLiteral("Trevanix.ini")));
    SettingsStore::useFile(program.file(QStringLiteral("Trevanix.ini")));
    Form1& w = start();
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_EQ(w.Text3->text(), GetDesktopFolder());
    // The click would normally store the new choice. With a pipe at the path, the write must
    // neither open it nor put a regular file in its place.
    w.Option1->click();
    EXPECT_FALSE(pipe.wasOpened());
    EXPECT_TRUE(pipe.isStillAPipe());
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
    // The store's file is set for the whole process, so it goes back to the fixture's file while
    // the pipe still exists. The checks above are EXPECTs, which do not leave the test early, so
    // this line is reached even when one fails.
    SettingsStore::useFile(settings.iniPath());
}

TEST_F(Startup, StoredOptionsAreRestoredThroughTheControls) {
    const struct {
        const char* values[5];
        // Pointers to members, because the window whose buttons they name is created anew for each
        // case.
        QRadioButton* Form1::*findMode;
        QRadioButton* Form1::*placement;
    } cases[] = {
        {{"True", "False", "False", "False", "True"}, &Form1::Option1, &Form1::Option5},
        {{"0", "1", "0", "-1", "0"}, &Form1::Option2, &Form1::Option4},
        {{"False", "False", "True", "1", "0"}, &Form1::Option3, &Form1::Option4},
        // More than one chosen in a group: the last of them wins.
        {{"1", "1", "0", "1", "1"}, &Form1::Option2, &Form1::Option5},
        // None chosen: the window keeps the choice of its design.
        {{"False", "False", "False", "False", "False"}, &Form1::Option3, &Form1::Option4},
    };
    const QString* keys[] = {&SettingsKey::Option1, &SettingsKey::Option2, &SettingsKey::Option3,
                             &SettingsKey::Option4, &SettingsKey::Option5};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringList({QLatin1String(c.values[0]), QLatin1String(c.values[1]),
                                  QLatin1String(c.values[2]), QLatin1String(c.values[3]),
                                  QLatin1String(c.values[4])})
                         .join(QLatin1Char(','))
                         .toStdString());
        for (int i = 0; i < 5; ++i) {
            // All five keys are written for each case, so nothing stored by the case before can
            // leak into this one.
            store(*keys[i], QLatin1String(c.values[i]));
        }
        Form1& w = start();
        EXPECT_TRUE((w.*c.findMode)->isChecked());
        EXPECT_TRUE((w.*c.placement)->isChecked());
        // Frame4 is usable only while Option4 is chosen, also when the choice came from the store.
        EXPECT_EQ(w.Frame4->isEnabled(), w.Option4->isChecked());
        // What the option writers stored on the way is again exactly one choice per group.
        const QRadioButton* options[] = {w.Option1, w.Option2, w.Option3, w.Option4, w.Option5};
        // Option3 and Option4 are the design's choices. A group that ends on its design choice is
        // left out of the comparison below, so a stored "-1" for Option4 is not expected to be
        // rewritten.
        const bool changedFindMode = c.findMode != &Form1::Option3;
        const bool changedPlacement = c.placement != &Form1::Option4;
        for (int i = 0; i < 5; ++i) {
            const bool written = i < 3 ? changedFindMode : changedPlacement;
            if (written) {
                // With "1", "1", "0" stored for the find modes, Option2 wins and the text of
                // Option1 must have become that of an unchecked button. The stored group then
                // agrees with the window again.
                EXPECT_EQ(stored(*keys[i]), SettingsStore::boolText(options[i]->isChecked()));
            }
        }
        EXPECT_TRUE(fakeDialogs.errorReports().isEmpty());
    }
}

TEST_F(Startup, StoredTextsThatAreNoBooleanOrNumberAreReportedAndSkipped) {
    store(SettingsKey::Option1, QStringLiteral("yes"));
    // A stored empty text is a bad value and gets a report, unlike a key that is absent, which the
    // first start passes over silently.
    store(SettingsKey::Option4, QString());
    store(SettingsKey::Option5, QStringLiteral("True"));
    store(SettingsKey::TabSel, QStringLiteral("sets"));
    Form1& w = start();
    const QStringList reports = fakeDialogs.errorReports();
    // Three bad texts, three reports, in the order the settings are read: Option1, Option4, then
    // the tab. The ASSERT stops the test before the indexing below could run past the end.
    ASSERT_EQ(reports.size(), 3);
    EXPECT_TRUE(reports[0].contains(LoadTag + QStringLiteral("11\r\r")));
    EXPECT_TRUE(reports[0].contains(QStringLiteral("\"yes\"")));
    EXPECT_TRUE(reports[1].contains(LoadTag + QStringLiteral("11\r\r")));
    // The tab is restored at a later line than the options, hence 13 here and 11 for the two
    // reports before.
    EXPECT_TRUE(reports[2].contains(LoadTag + QStringLiteral("13\r\r")));
    EXPECT_TRUE(reports[2].endsWith(SupportAddress()));
    // The options after the bad ones are still restored, and the window still comes up whole.
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_TRUE(w.Option5->isChecked());
    EXPECT_FALSE(w.Frame4->isEnabled());
    EXPECT_EQ(w.TabControl1->currentIndex(), 0);
    EXPECT_EQ(w.Text3->text(), GetDesktopFolder());
}

TEST_F(Startup, StoredTabAndOutputFolderAreShownAsStored) {
    const struct {
        const char* tab;
        int index;
        const char* folder;
    } cases[] = {
        {"1", 1, ""},                      // an emptied box stays empty
        {"0", 0, "/no/such/folder/"},      // not tested at start-up
        {"5", 0, "relative, with comma"},  // a number that names no tab changes nothing
    };
    for (const auto& c : cases) {
        store(SettingsKey::TabSel, QLatin1String(c.tab));
        store(SettingsKey::OutputFolder, QLatin1String(c.folder));
        Form1& w = start();
        EXPECT_EQ(w.TabControl1->currentIndex(), c.index) << c.tab;
        EXPECT_EQ(w.Text3->text(), QLatin1String(c.folder));
        EXPECT_EQ(stored(SettingsKey::OutputFolder), QLatin1String(c.folder));
        // Starting does not correct the store: "5" stays stored although tab 0 is shown.
        EXPECT_EQ(stored(SettingsKey::TabSel), QLatin1String(c.tab));
    }
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
}

// How many times the start-up listed the "Samples" folder, that is, took the snapshot.
class SnapshotCount : public StartupFixture {
protected:
    int snapshotsTaken(ListingFailure failure = ListingFailure::None) {
        int count = 0;
        // Compared as exact text with the folder the start-up asks for, so the closing slash
        // matters. Other folders go on to the real disk listing and are not counted.
        const QString samples = program.path() + QStringLiteral("/Samples/");
        setFolderLister([&count, samples, failure](const QString& folder) {
            if (folder != samples) {
                return ListFolderOnDisk(folder);
            }
            ++count;
            if (failure != ListingFailure::None) {
                // A failed listing is made up here without touching the disk, so the result does
                // not depend on the rights of the user who runs the test.
                return FolderListing{{}, failure, QStringLiteral("Permission denied")};
            }
            return ListFolderOnDisk(folder);
        });
        start();
        // The lister holds a reference to the local count, so it has to be taken out before this
        // function returns.
        setFolderLister({});
        return count;
    }
};

// An empty snapshot counts as none: the start tries a second time, and the next start tries twice
// again. Here the key is written with an empty text, for a missing folder as well as for an empty
// one.
TEST_F(SnapshotCount, MissingOrEmptySamplesFolderIsListedTwiceAtEveryStart) {
    EXPECT_EQ(snapshotsTaken(), 2);
    EXPECT_EQ(stored(SettingsKey::Snapshot), QString());
    program.mkdir(QStringLiteral("Samples"));
    EXPECT_EQ(snapshotsTaken(), 2);
    EXPECT_EQ(stored(SettingsKey::Snapshot), QString());
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
}

TEST_F(SnapshotCount, SnapshotIsTakenOnceAndNeverRefreshed) {
    sample(QStringLiteral("a.vcf"));
    EXPECT_EQ(snapshotsTaken(), 1);
    const QString first = stored(SettingsKey::Snapshot);
    sample(QStringLiteral("b.vcf"));
    // A snapshot that holds something is final. The added b.vcf causes no new listing, and the
    // stored text stays that of a.vcf alone.
    EXPECT_EQ(snapshotsTaken(), 0);
    EXPECT_EQ(stored(SettingsKey::Snapshot), first);
}

TEST_F(SnapshotCount, FailingSnapshotIsReportedTwiceAndLeavesTheSettingEmpty) {
    sample(QStringLiteral("a.vcf"));
    EXPECT_EQ(snapshotsTaken(ListingFailure::Permission), 2);
    // The marker stands for a key that is not in the store. A failing listing writes nothing at
    // all, where a missing folder leaves an empty text.
    EXPECT_EQ(stored(SettingsKey::Snapshot), QStringLiteral("<absent>"));
    const QStringList reports = fakeDialogs.errorReports();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].contains(LoadTag + QStringLiteral("5\r\r")));
    EXPECT_TRUE(reports[1].contains(LoadTag + QStringLiteral("6\r\r")));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quorvane Software"));
}

TEST_F(Startup, ReportsReachTheErrorBoxAlsoWhenNothingHadRoutedThemBefore) {
    // As main() finds the program: reports still go to the error stream.
    setErrorReporter(nullptr);
    // A file that cannot be read as a cursor gives the start-up one failure to report.
    program.write(QStringLiteral("HAND-M.CUR"), "not a pointer");
    start();
    ASSERT_EQ(fakeDialogs.errorReports().size(), 1);
    EXPECT_EQ(fakeDialogs.shown[0].icon, MessageIcon::Exclamation);
    // The commands of the running window report through the box as well.
    fakeDialogs.clear();
    // A folder chosen as the file to save to cannot be written, which makes the command fail and
    // report.
    fakeDialogs.answerNextSaveChooser(program.mkdir(QStringLiteral("a folder")));
    fakeDialogs.answerNextMessage(MessageAnswer::Yes);
    form->PushButton12_Click();
    EXPECT_EQ(fakeDialogs.errorReports().size(), 1);
}

TEST(AppTitle, DropsWholeWordsFromTheEndAtLeastOne) {
    const struct {
        const char* text;
        const char* title;
    } cases[] = {
        {"Quorvane Software", "Quorvane"},
        {"Quorvane", "Quorvane"},  // no blank: nothing to drop
        {"one two three four five six seven eight nine", "one two three four five six seven eight"},
        {"a bb ccccccccccccccccccccccccccccccccccccccc", "a bb"},
    };
    // One word goes even when the text is short, and a long last word goes whole: the nine words
    // keep eight, and the row of c's leaves "a bb".
    for (const auto& c : cases) {
        EXPECT_EQ(ShortenedTitle(QLatin1String(c.text)), QLatin1String(c.title)) << c.text;
    }
}

TEST_F(Startup, HomePageOpensOnOneDrawInAHundred) {
    QList<int> opening;
    for (int draw = 0; draw < 100; ++draw) {
        // The source gets the bound and answers with a number from 0 up to one below it, so the
        // loop tries all 100 possible draws.
        setRandomSource([draw](int bound) {
            EXPECT_EQ(bound, 100);
            return draw;
        });
        // The fake keeps adding to its list of pages, so growth during the call tells whether this
        // draw opened one.
        const qsizetype before = fakeShell.webPages.size();
        OpenHomePageAtRandom();
        if (fakeShell.webPages.size() != before) {
            opening << draw;
        }
    }
    EXPECT_EQ(opening, QList<int>{6});  // the number 7 of 1 to 100
    fakeShell.webPages.clear();
    // With the opening draw fixed, one start must open the page exactly once, which ties the draw
    // to the start-up.
    setRandomSource([](int) { return 6; });
    start();
    EXPECT_EQ(fakeShell.webPages, QStringList{HomePageAddress()});
}

TEST_F(Startup, HandPointerFileIsLoadedWhenPresentAndReportedWhenUnreadable) {
    start();
    EXPECT_FALSE(form->pointer().hasHandPointer());
    const QByteArray cursor = cursorFile();
    ASSERT_FALSE(cursor.isEmpty());
    program.write(QStringLiteral("HAND-M.CUR"), cursor);
    start();
    EXPECT_TRUE(form->pointer().hasHandPointer());
    EXPECT_EQ(form->pointer().handPointer().hotSpot(), QPoint(5, 9));
    EXPECT_EQ(form->pointer().value(), WindowPointer::Default) << "the pointer is not changed";
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
    program.write(QStringLiteral("HAND-M.CUR"), "not a pointer");
    start();
    // The form is a new window after each start, so the image loaded by the start before does not
    // carry over.
    EXPECT_FALSE(form->pointer().hasHandPointer());
    const QStringList reports = fakeDialogs.errorReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(LoadTag + QStringLiteral("3\r\r")));

    // A pipe of that name is never opened, so the start-up cannot wait on it.
    QFile::remove(program.file(QStringLiteral("HAND-M.CUR")));
    // The old file had to go first, because mkfifo fails on a name that exists. It returns 0 on
    // success.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(program.file(QStringLiteral("HAND-M.CUR"))).constData(), 0600),
        0);
    fakeDialogs.clear();
    start();
    EXPECT_FALSE(form->pointer().hasHandPointer());
    EXPECT_EQ(fakeDialogs.errorReports().size(), 1);
}

TEST_F(Startup, ClosingEndsTheProgramAtOnceAndStoresNothing) {
    Form1& w = start();
    // An old time on the file shows any rewrite, also one that leaves the same text.
    const QDateTime old = QDateTime::currentDateTime().addDays(-400);
    {
        QFile ini(settings.iniPath());
        // ReadWrite leaves the content in place, and the file must be open for its time to be set.
        // The block closes it before the bytes are read.
        ASSERT_TRUE(ini.open(QIODevice::ReadWrite));
        ASSERT_TRUE(ini.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QByteArray before = readBytes(settings.iniPath());
    // Guards the test alone: were the close to leave the loop running, this ends it with 1.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(20000);
    // Posted to the event loop so that the close happens inside exec(). An exit asked for before
    // the loop runs would have no effect on it.
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    // 0 comes from the close, while 1 would mean that the guard had to end the loop after 20
    // seconds.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(programClosing());
    // Nothing that would still reach the window stores a choice any more.
    w.Option5->setChecked(true);
    w.Text3->setText(QStringLiteral("/elsewhere/"));
    w.TabControl1->setCurrentIndex(1);
    EXPECT_EQ(readBytes(settings.iniPath()), before);
    EXPECT_EQ(QFileInfo(settings.iniPath()).lastModified(), old) << "rewritten unchanged";
    // This destroys the window, so w must not be used from here on; only the file is still looked
    // at.
    form.reset();
    EXPECT_EQ(QFileInfo(settings.iniPath()).lastModified(), old) << "rewritten by the window's end";
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
}

}  // namespace
