/*
 * Runs the replacement from the main window and checks the message boxes, the pointer at the
 * moment of each box, and the bytes left on disk. The cases follow the run's own order: refusals
 * come first, with the default pointer; the empty list is reported later, with the busy pointer;
 * then files are processed and "Done." ends the run. The single tab works with the find text and
 * the chosen mode, the sets tab with the listed sets, and they differ in how they treat an empty
 * file.
 */
#include <QFile>

#include "RunFixture.h"

namespace {

// Messages are compared as whole texts, so a change of wording in the window needs the same change
// here.
const QString kDone = QStringLiteral("Done.");
const QString kForgot = QStringLiteral("You forgot to input find what.");
const QString kNoFolder = QStringLiteral("Folder does not exist. Please select another folder.");
const QString kNoFiles = QStringLiteral("No files added.");

using RunTest = RunFixture;

// What the run refuses, on both tabs, before it touches the pointer or a file.
TEST_F(RunTest, RefusesMissingFindTextAndMissingOutputFolder) {
    // An existing path that is no folder: a test for mere existence would accept it.
    const QString aFile = folder.write(QStringLiteral("plain.txt"), "x");
    struct Case {
        const char* name;
        int tab;
        QString find;
        QString outputFolder;  // text of the output folder box
        QString message;
    } const cases[] = {
        {"empty find, single tab", 0, QString(), outFolder, kForgot},
        {"empty find, sets tab with a set", 1, QString(), outFolder, kForgot},
        {"empty find and no output folder: the find text comes first", 0, QString(), QString(),
         kForgot},
        {"empty output folder", 0, QStringLiteral("a"), QString(), kNoFolder},
        {"output folder names a file", 1, QStringLiteral("a"), aFile, kNoFolder},
        {"output folder missing", 0, QStringLiteral("a"), outFolder + QStringLiteral("/gone"),
         kNoFolder},
    };
    const QString input = addFile(QStringLiteral("a.vcf"), "N:a\r\n");
    // With a file and a set in place, nothing but the case's own find text or folder can cause the
    // refusal. The sets tab asks for a find text even though a set is listed.
    addSet(QStringLiteral("a"), QStringLiteral("b"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records grow from case to case, so they are emptied before each run.
        fake.clear();
        pointerAtMessage.clear();
        form.TabControl1->setCurrentIndex(c.tab);
        pair(c.find, QStringLiteral("b"));
        form.Text3->setText(c.outputFolder);
        run();
        ASSERT_EQ(fake.shown.size(), 1);
        EXPECT_EQ(fake.shown[0].text, c.message);
        EXPECT_EQ(fake.shown[0].caption, AppTitle());
        EXPECT_EQ(fake.shown[0].icon, MessageIcon::None);
        EXPECT_EQ(pointerAtMessage, QList<int>{WindowPointer::Default}) << "no busy pointer";
        EXPECT_FALSE(form.RunInProgress);
        EXPECT_EQ(readBytes(input), QByteArray("N:a\r\n"));
    }
}

TEST_F(RunTest, EmptyListShowsNoFilesAddedWithTheBusyPointer) {
    pair(QStringLiteral("a"), QStringLiteral("b"));
    for (int tab : {0, 1}) {
        fake.clear();
        pointerAtMessage.clear();
        form.TabControl1->setCurrentIndex(tab);
        run();
        EXPECT_EQ(fake.messageTexts(), QStringList{kNoFiles}) << tab;
        // Unlike the refusals, this message comes after the busy pointer has been set, and the
        // pointer must go back to Default afterwards.
        EXPECT_EQ(pointerAtMessage, QList<int>{WindowPointer::Busy});
        EXPECT_EQ(form.pointer().value(), WindowPointer::Default);
        EXPECT_FALSE(form.RunInProgress) << "a second run may start at once";
    }
}

TEST_F(RunTest, OverOriginalIgnoresTheOutputFolder) {
    const QString input = addFile(QStringLiteral("a.vcf"), "N:Doe\r\n");
    form.Option5->setChecked(true);
    // With Option4 an empty folder box is refused; results that replace their originals need no
    // folder.
    form.Text3->setText(QString());
    pair(QStringLiteral("Doe"), QStringLiteral("Roe"));
    run();
    EXPECT_EQ(fake.messageTexts(), QStringList{kDone});
    EXPECT_EQ(readBytes(input), QByteArray("N:Roe\r\n"));
}

// On the single tab the chosen find mode decides the procedure; empty files are skipped.
TEST_F(RunTest, SingleTabUsesTheChosenFindModeAndSkipsEmptyFiles) {
    // CELL stands on both sides of the colon, so each mode leaves a different line: Option1
    // changes the part before it, Option2 the part after it, Option3 both.
    const QByteArray card = "TEL;TYPE=CELL:CELL 0100\r\n";
    struct Case {
        QRadioButton* option;
        QByteArray expectedLine;
    } const cases[] = {
        {form.Option1, "TEL;TYPE=MOBILE:CELL 0100"},
        {form.Option2, "TEL;TYPE=CELL:MOBILE 0100"},
        {form.Option3, "TEL;TYPE=MOBILE:MOBILE 0100"},
    };
    addFile(QStringLiteral("card.vcf"), card);
    addFile(QStringLiteral("empty.vcf"), QByteArray());
    // Listed by path only and never written, so the run meets an entry whose file does not exist.
    FileList::append(*form.ListView1, folder.file(QStringLiteral("in/missing.vcf")));
    pair(QStringLiteral("CELL"), QStringLiteral("MOBILE"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option->objectName().toStdString());
        // Without this the result of the previous mode could still be there and be compared
        // instead.
        QFile::remove(outFile(QStringLiteral("card.vcf")));
        fake.clear();
        pointerAtMessage.clear();
        c.option->setChecked(true);
        run();
        EXPECT_TRUE(readBytes(outFile(QStringLiteral("card.vcf"))).startsWith(c.expectedLine));
        EXPECT_FALSE(QFile::exists(outFile(QStringLiteral("empty.vcf"))));
        EXPECT_EQ(fake.messageTexts(), QStringList{kDone}) << "skipped files are silent";
        EXPECT_EQ(pointerAtMessage, QList<int>{WindowPointer::Busy});
        EXPECT_EQ(form.pointer().value(), WindowPointer::Default);
    }
}

// The sets tab applies every set in list order to the whole text, with no size test.
TEST_F(RunTest, SetsTabAppliesTheSetsInOrderToEveryFile) {
    addFile(QStringLiteral("card.vcf"), "N:Ann\r\nTEL:1\r\n");
    addFile(QStringLiteral("empty.vcf"), QByteArray());
    addSet(QStringLiteral("Ann"), QStringLiteral("Bob"));
    // Order matters: "Ann" becomes "Bob" and then "Cy"; with the sets applied the other way round
    // the card would end as "N:Bob".
    addSet(QStringLiteral("Bob"), QStringLiteral("Cy"));
    form.TabControl1->setCurrentIndex(1);
    // The find text must not be empty, or the run is refused on this tab too, but its content has
    // no effect.
    pair(QStringLiteral("unused"), QStringLiteral("x"));
    // This mode changes only text before the colon, while "Ann" stands after it, so obeying the
    // mode would leave the card as it was.
    form.Option1->setChecked(true);  // the find mode plays no part here
    run();
    EXPECT_EQ(readBytes(outFile(QStringLiteral("card.vcf"))), QByteArray("N:Cy\r\nTEL:1\r\n"));
    // On the single tab the same empty file gives no output file at all.
    EXPECT_TRUE(QFile::exists(outFile(QStringLiteral("empty.vcf"))));
    EXPECT_EQ(readBytes(outFile(QStringLiteral("empty.vcf"))), QByteArray());
    EXPECT_EQ(fake.messageTexts(), QStringList{kDone});
}

}  // namespace
