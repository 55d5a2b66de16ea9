/*
 * Checks what a run does when the user acts while it is still going. DuringEvents calls a function
 * with a pass number each time the run handles the window's events, and that function clicks,
 * edits the list, changes choices or closes the window. A run must finish with the files and
 * choices it started with, leave the changes in the window for the next run, and stop only when
 * the window is closed. The second fixture shrinks the reading pieces so that the same happens
 * inside a single file.
 */
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <functional>

#include "DuringEvents.h"
#include "ErrorTrap.h"
#include "RunFixture.h"
#include "TextSource.h"

namespace {

// The run handles the window's events before each file: pass i comes before file i + 1. It
// works on what the window held when it started; what changes meanwhile is for the next run.
class RunDuringEvents : public RunFixture {
protected:
    // Lists n cards "N:a<i>", each result replacing its own file, with "a" -> "aa": a card that
    // is processed twice would read "N:aaaa<i>".
    QStringList addCards(int n) {
        // Paths are returned in list order, so card i is found at paths[i - 1].
        QStringList paths;
        for (int i = 1; i <= n; ++i) {
            paths << addFile(QStringLiteral("c%1.vcf").arg(i),
                             QByteArray("N:a") + QByteArray::number(i) + "\r\n");
        }
        form.Option5->setChecked(true);
        pair(QStringLiteral("a"), QStringLiteral("aa"));
        return paths;
    }
    static QByteArray processedOnce(int i) { return "N:aa" + QByteArray::number(i) + "\r\n"; }
    static QByteArray untouched(int i) { return "N:a" + QByteArray::number(i) + "\r\n"; }
    // Runs with the action done once, between the first file and the second.
    void runChangingAfterTheFirstFile(const std::function<void()>& change) {
        // Pass 0 comes before the first file and pass 1 between the first and the second.
        // Returning true ends the calls: with four cards passes() is still 2.
        DuringEvents during([&](int pass) {
            if (pass == 1) {
                change();
                return true;
            }
            return false;
        });
        run();
        // If the run ended before a second file, the change would never have been made and the
        // caller's checks would prove nothing; passes() would then be 1.
        EXPECT_EQ(during.passes(), 2) << "the change came between two files";
    }
};

TEST_F(RunDuringEvents, SecondClickDuringARunIsIgnored) {
    const QStringList paths = addCards(3);
    DuringEvents during([&](int pass) {
        if (pass == 1) {
            // This click arrives while the outer run is still on the stack. A nested run would
            // process the cards a second time and add another "Done.".
            form.PushButton1->click();
            return true;
        }
        return false;
    });
    run();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(readBytes(paths[i - 1]), processedOnce(i)) << i;
    }
    EXPECT_EQ(fake.messageTexts(), QStringList{QStringLiteral("Done.")});
    EXPECT_FALSE(form.RunInProgress);
}

// Removals, exchanges and additions made while the run walks the list change the list for the
// next run: every entry of the start is processed once, none is reported.
TEST_F(RunDuringEvents, EveryEntryListedAtTheStartIsProcessedOnce) {
    const struct {
        const char* name;
        std::function<void(Form1&, FakeDialogs&, const QString& extra)> edit;
        // The number of entries listed once the run is over: the edit itself must last, although
        // the run ignored it.
        int countAfter;
    } cases[] = {
        {"the last two entries removed",
         [](Form1& w, FakeDialogs&, const QString&) {
             // Entries count from 1, and the higher one goes first: with entry 3 removed first,
             // there would be no entry 4 left to remove.
             FileList::removeAt(*w.ListView1, 4);
             FileList::removeAt(*w.ListView1, 3);
         },
         2},
        {"every entry removed by a name filter",
         [](Form1& w, FakeDialogs& f, const QString&) {
             // The answer is queued before the handler is called, because the handler asks for the
             // filter text at once.
             f.answerNextInput(QStringLiteral("no entry holds this"));
             w.PushButton11_Click();
         },
         0},
        {"the busy pointer ended by a filter, then the list cleared",
         [](Form1& w, FakeDialogs& f, const QString&) {
             f.answerNextInput(QStringLiteral("no entry holds this"));
             // The filter has to come first: it ends the busy pointer, and "Clear List" does
             // nothing while that pointer is set.
             w.PushButton17_Click();
             w.PushButton2_Click();
         },
         0},
        {"entries 2 and 4 exchanged",
         [](Form1& w, FakeDialogs&, const QString&) {
             // Kept aside, because the next statement overwrites entry 2 with the text of entry 4.
             const QString second = FileList::entryText(*w.ListView1, 2);
             FileList::setEntryText(*FileList::entryAt(*w.ListView1, 2),
                                    FileList::entryText(*w.ListView1, 4));
             FileList::setEntryText(*FileList::entryAt(*w.ListView1, 4), second);
         },
         4},
        {"an entry appended",
         [](Form1& w, FakeDialogs&, const QString& extra) {
             FileList::append(*w.ListView1, extra);
         },
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The form is shared by the cases, and addCards() appends to whatever is listed.
        FileList::clear(*form.ListView1);
        fake.clear();
        const QStringList paths = addCards(4);
        const QString extra = addFile(QStringLiteral("extra.vcf"), "N:a\r\n");
        // addFile() also lists the file it writes. It is entry 5 here and is taken out again, so
        // that only the last case lists it, and only after the run has started.
        FileList::removeAt(*form.ListView1, 5);
        runChangingAfterTheFirstFile([&] { c.edit(form, fake, extra); });
        for (int i = 1; i <= 4; ++i) {
            // A card left out would still read "N:a1", and one done twice "N:aaaa1"; both differ
            // from "N:aa1".
            EXPECT_EQ(readBytes(paths[i - 1]), processedOnce(i)) << i;
        }
        EXPECT_EQ(readBytes(extra), QByteArray("N:a\r\n")) << "listed after the start";
        EXPECT_TRUE(fake.errorReports().isEmpty());
        EXPECT_EQ(fake.messageTexts().last(), QStringLiteral("Done."));
        EXPECT_EQ(FileList::count(*form.ListView1), c.countAfter);
        EXPECT_FALSE(form.RunInProgress);
    }
}

// Two inputs of one name go to one output file: the one listed later at the start wins, also
// when the two were exchanged after the first file.
TEST_F(RunDuringEvents, ExchangedEntriesAreStillProcessedInTheOrderOfTheStart) {
    const QString first = addFile(QStringLiteral("x/c.vcf"), "N:first\r\n");
    const QString second = addFile(QStringLiteral("y/c.vcf"), "N:second\r\n");
    // The second result overwrites the first in c.vcf, so the file tells which input was processed
    // last.
    pair(QStringLiteral("N"), QStringLiteral("FN"));
    runChangingAfterTheFirstFile([&] {
        // After these two lines entry 2 is the first input. A run that read the live list would
        // process it twice and leave "FN:first".
        FileList::setEntryText(*FileList::entryAt(*form.ListView1, 1), second);
        FileList::setEntryText(*FileList::entryAt(*form.ListView1, 2), first);
    });
    EXPECT_EQ(readBytes(outFile(QStringLiteral("c.vcf"))), QByteArray("FN:second\r\n"));
    EXPECT_EQ(FileList::entryText(*form.ListView1, 1), second) << "the exchange stays";
}

// Each choice changed after the first file: both files get what the window held at the start,
// and the next run gets the change.
TEST_F(RunDuringEvents, ChoicesChangedDuringARunAreForTheNextRun) {
    // Created beforehand, so that the next run accepts it as an output folder.
    const QString other = folder.mkdir(QStringLiteral("other"));
    const QString kNoFolder =
        QStringLiteral("Folder does not exist. Please select another folder.");
    const struct {
        const char* name;
        int tab;  // at the start
        std::function<void(Form1&, FakeDialogs&)> change;
        QString nextRunFile;  // the second card's result in the next run, relative to the root
        // Follows from "Doe:Doe" with the one change applied: the find text "Doe:" replaced by
        // "Old" leaves "OldDoe", and the mode that stops at the colon leaves "Old:Doe".
        QByteArray nextRunBytes;
        // A refused run gives a message and no file; nextRunFile is then empty and the bytes are
        // not compared.
        QString nextRunMessage;
    } cases[] = {
        {"find text", 0, [](Form1& w, FakeDialogs&) { w.Text1->setText(QStringLiteral("Doe:")); },
         QStringLiteral("out/second.vcf"), "OldDoe\r\n", QStringLiteral("Done.")},
        {"replacement text", 0,
         [](Form1& w, FakeDialogs&) { w.Text2->setText(QStringLiteral("New")); },
         QStringLiteral("out/second.vcf"), "New:New\r\n", QStringLiteral("Done.")},
        {"find mode", 0, [](Form1& w, FakeDialogs&) { w.Option1->setChecked(true); },
         QStringLiteral("out/second.vcf"), "Old:Doe\r\n", QStringLiteral("Done.")},
        {"tab", 0, [](Form1& w, FakeDialogs&) { w.TabControl1->setCurrentIndex(1); },
         QStringLiteral("out/second.vcf"), "Set:Set\r\n", QStringLiteral("Done.")},
        {"set list", 1,
         [](Form1& w, FakeDialogs& f) {
             // Appended after Doe::Set, so the next run turns "Doe" into "Set" and that into
             // "Later".
             f.answerNextInput(QStringLiteral("Set::Later"));
             w.PushButton7_Click();
         },
         QStringLiteral("out/second.vcf"), "Later:Later\r\n", QStringLiteral("Done.")},
        {"placement", 0, [](Form1& w, FakeDialogs&) { w.Option5->setChecked(true); },
         QStringLiteral("in/second.vcf"), "Old:Old\r\n", QStringLiteral("Done.")},
        {"output folder", 0, [&](Form1& w, FakeDialogs&) { w.Text3->setText(other); },
         QStringLiteral("other/second.vcf"), "Old:Old\r\n", QStringLiteral("Done.")},
        {"output folder emptied",
         0,
         [](Form1& w, FakeDialogs&) { w.Text3->clear(); },
         QString(),
         {},
         kNoFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileList::clear(*form.ListView1);
        form.PushButton4_Click();  // "Clear" the sets
        // Results of earlier cases must go: a second.vcf left in "other" would fail the check that
        // the running run did not write there.
        for (const QString& dir : {QStringLiteral("out"), QStringLiteral("other")}) {
            for (const QString& name : QDir(folder.file(dir)).entryList(QDir::Files)) {
                QFile::remove(folder.file(dir + QLatin1Char('/') + name));
            }
        }
        const QString firstIn = addFile(QStringLiteral("first.vcf"), "Doe:Doe\r\n");
        const QString secondIn = addFile(QStringLiteral("second.vcf"), "Doe:Doe\r\n");
        addSet(QStringLiteral("Doe"), QStringLiteral("Set"));
        pair(QStringLiteral("Doe"), QStringLiteral("Old"));
        // Each case leaves its change in the form, so the mode, placement, folder and tab are all
        // put back before the next one.
        form.Option3->setChecked(true);
        form.Option4->setChecked(true);
        form.Text3->setText(outFolder);
        form.TabControl1->setCurrentIndex(c.tab);
        // The two tabs replace "Doe" with different words, so the result shows which tab the run
        // worked with.
        const QByteArray atStart = c.tab == 0 ? "Old:Old\r\n" : "Set:Set\r\n";

        fake.clear();
        runChangingAfterTheFirstFile([&] { c.change(form, fake); });
        EXPECT_EQ(readBytes(outFile(QStringLiteral("first.vcf"))), atStart);
        // This file was processed after the change and must still come out like the first.
        EXPECT_EQ(readBytes(outFile(QStringLiteral("second.vcf"))), atStart);
        EXPECT_EQ(readBytes(firstIn), QByteArray("Doe:Doe\r\n"));
        EXPECT_EQ(readBytes(secondIn), QByteArray("Doe:Doe\r\n"));
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("other/second.vcf"))));

        // Removed so that the bytes compared below can only have been written by the next run.
        QFile::remove(outFile(QStringLiteral("second.vcf")));
        fake.clear();
        run();
        EXPECT_EQ(fake.messageTexts(), QStringList{c.nextRunMessage});
        if (!c.nextRunFile.isEmpty()) {
            EXPECT_EQ(readBytes(folder.file(c.nextRunFile)), c.nextRunBytes);
        }
    }
}

TEST_F(RunDuringEvents, ClosingTheWindowEndsTheRunBeforeTheNextFile) {
    const QStringList paths = addCards(3);
    form.show();
    DuringEvents during([&](int pass) {
        if (pass == 1) {
            form.close();
            return true;
        }
        return false;
    });
    run();
    EXPECT_EQ(readBytes(paths[0]), processedOnce(1));
    // The first card was already finished when the window closed; the remaining ones must not be
    // started.
    EXPECT_EQ(readBytes(paths[1]), untouched(2));
    EXPECT_EQ(readBytes(paths[2]), untouched(3));
    EXPECT_TRUE(fake.messageTexts().isEmpty()) << "no \"Done.\" after the close";
}

// "Clear List" and double-click removal wait while the busy pointer is set; reordering needs no
// wait, since the run no longer reads the list.
TEST_F(RunDuringEvents, ClearListAndDoubleClickWaitWhileTheRunWalks) {
    const QStringList paths = addCards(2);
    // The double-click handler needs a selected entry, otherwise it would have nothing to remove
    // and the test would prove nothing.
    FileList::select(*form.ListView1, FileList::entryAt(*form.ListView1, 2));
    QList<bool> reorderAllowed;
    DuringEvents during([&](int) {
        reorderAllowed << FileList::reorderAllowed(*form.ListView1);
        form.PushButton2->click();
        form.ListView1_DblClick();
        // Returning false keeps the calls coming, so the attempts are made before each of the two
        // files and reorderAllowed gets two values.
        return false;
    });
    run();
    EXPECT_EQ(reorderAllowed, (QList<bool>{true, true}));
    EXPECT_EQ(FileList::count(*form.ListView1), 2);
    EXPECT_EQ(readBytes(paths[1]), processedOnce(2));
}

}  // namespace

namespace {

// A large file is read in pieces, and the window handles its events between them too.
class RunDuringAFile : public RunDuringEvents {
protected:
    RunDuringAFile() {
        // The piece size and the event interval are set through free functions and outlast the
        // form, so the old size is kept for the destructor. An interval of 0 lets events in
        // between pieces without waiting for time to pass.
        saved = pieceCharacters();
        setPieceCharacters(64);
        setPieceEventInterval(0);
    }
    ~RunDuringAFile() override {
        setPieceCharacters(saved);
        // Only the piece size is read back; the interval returns to this fixed number, which is
        // what tests that run later will get.
        setPieceEventInterval(30);
    }
    // The 200 lines hold 10 x 6 + 90 x 7 + 100 x 8 = 1490 characters, which makes more than 23
    // pieces of 64.
    QByteArray bigCard() const {
        QByteArray bytes;
        for (int i = 0; i < 200; ++i) {
            bytes += "N:a" + QByteArray::number(i) + "\r\n";
        }
        return bytes;
    }
    qsizetype saved = 0;
};

TEST_F(RunDuringAFile, TheWindowHandlesEventsInsideOneFile) {
    addFile(QStringLiteral("big.vcf"), bigCard());
    pair(QStringLiteral("a"), QStringLiteral("aa"));
    DuringEvents during([&](int) { return false; });
    run();
    // A single file gives only one pass before it starts, so the others must come from inside it.
    EXPECT_GT(during.passes(), 10) << "events between the pieces of one file";
    // The expected bytes come from one replacement over the whole card, so lines cut by a piece
    // border must come out joined again.
    EXPECT_EQ(readBytes(outFile(QStringLiteral("big.vcf"))),
              QByteArray(bigCard()).replace("a", "aa"));
}

TEST_F(RunDuringAFile, ClosingTheWindowMidFileLeavesItAsItWasWithNothingBesideIt) {
    const QString path = addFile(QStringLiteral("big.vcf"), bigCard());
    addFile(QStringLiteral("next.vcf"), "N:a\r\n");
    // The result would replace the original, which makes a half-written file visible in the
    // comparison below.
    form.Option5->setChecked(true);
    pair(QStringLiteral("a"), QStringLiteral("aa"));
    form.show();
    DuringEvents during([&](int pass) {
        if (pass == 3) {  // pass 0 comes before the file, the later ones between its pieces
            form.close();
            return true;
        }
        return false;
    });
    run();
    EXPECT_EQ(readBytes(path), bigCard());
    EXPECT_EQ(readBytes(folder.file(QStringLiteral("in/next.vcf"))), QByteArray("N:a\r\n"));
    // Hidden entries are listed as well, so a temporary file left beside the original would show
    // up.
    EXPECT_EQ(QDir(folder.file(QStringLiteral("in")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("big.vcf"), QStringLiteral("next.vcf")}));
    EXPECT_TRUE(fake.messageTexts().isEmpty());
    // Closing is not a failure: the run ends with neither "Done." nor an error report.
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

}  // namespace
