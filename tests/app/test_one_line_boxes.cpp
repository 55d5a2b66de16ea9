#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "Form2.h"
#include "RunFixture.h"
#include "SetList.h"
#include "StartupFixture.h"

namespace {

using OneLineBoxes = StartupFixture;

void pasteInto(QLineEdit& box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box.selectAll();
    box.paste();
}

// A pasted text with line ends keeps its first line in every one-line box of both windows, and
// what a box stores is that line.
TEST_F(OneLineBoxes, PastedLineEndsAreCutInEveryBox) {
    Form1& w = start();
    SetList::configure(*w.Combo1);
    Form2 dialog(SetList(*w.Combo1, *w.Combo2), QIcon());
    const struct {
        const char* name;
        QLineEdit* box;
        const QString* storedUnder;  // nullptr: the box stores nothing
    } boxes[] = {
        {"find box", w.Text1, nullptr},
        {"replacement box", w.Text2, nullptr},
        {"output folder box", w.Text3, &SettingsKey::OutputFolder},
        {"separator box", dialog.Text2, &SettingsKey::Form2Text2},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        pasteInto(*b.box, QStringLiteral("/home/ann/out/\r\nsecond line\r\n"));
        EXPECT_EQ(b.box->text(), QStringLiteral("/home/ann/out/"));
        if (b.storedUnder) {
            EXPECT_EQ(stored(*b.storedUnder), QStringLiteral("/home/ann/out/"));
        }
    }
}

// A stored text with a line end, written by an older start or by hand, is shown cut, and the
// box's writer then stores what it shows.
TEST_F(OneLineBoxes, StoredLineEndsAreCutWhenShown) {
    store(SettingsKey::OutputFolder, QStringLiteral("/home/ann/out/\n"));
    store(SettingsKey::Form2Text2, QStringLiteral("->\r\n"));
    Form1& w = start();
    EXPECT_EQ(w.Text3->text(), QStringLiteral("/home/ann/out/"));
    EXPECT_EQ(stored(SettingsKey::OutputFolder), QStringLiteral("/home/ann/out/"));
    Form2 dialog(SetList(*w.Combo1, *w.Combo2), QIcon());
    EXPECT_EQ(dialog.Text2->text(), QStringLiteral("->"));
    EXPECT_EQ(stored(SettingsKey::Form2Text2), QStringLiteral("->"));
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
}

using OneLineRun = RunFixture;

// "Smith" pasted with its line end in values mode replaces "Smith" and splits no line.
TEST_F(OneLineRun, APastedFindTextWithItsLineEndReplacesTheFirstLine) {
    addFile(QStringLiteral("card.vcf"), "N:Smith;Ann;;;\r\nFN:Ann Smith\r\n");
    form.Option2->setChecked(true);
    pasteInto(*form.Text1, QStringLiteral("Smith\r\n"));
    pasteInto(*form.Text2, QStringLiteral("Lee\n"));
    pasteInto(*form.Text3, outFolder + QStringLiteral("\r\n"));
    run();
    EXPECT_EQ(fake.messageTexts(), QStringList{QStringLiteral("Done.")});
    EXPECT_EQ(readBytes(outFile(QStringLiteral("card.vcf"))),
              QByteArray("N:Lee;Ann;;;\r\nFN:Ann Lee\r\n"));
}

}  // namespace
