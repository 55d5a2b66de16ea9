/*
 * Checks the load dialog around the actual loading: layout, focus, colours, icon, mouse pointer,
 * stored separator, file chooser and help text. Most tests get the dialog from the fixture's
 * open() and then call its handlers directly or send it events, reading the outcome from widgets,
 * the settings store or the fake dialogs. The separator lives in the store between openings, and
 * the hand pointer depends on the program folder in force when the dialog is opened.
 */
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "Desktop.h"
#include "Form2Fixture.h"

namespace {

using Form2SetUpTest = Form2Test;

// The next widget the Tab key goes to: the focus chain holds the labels too.
QWidget* nextTabStop(QWidget* from) {
    // The focus chain is a ring, so the walk ends at the starting widget at the latest and returns
    // it when nothing else takes Tab. The bit test accepts StrongFocus too, because that policy
    // includes TabFocus; a label with NoFocus is passed over.
    QWidget* w = from->nextInFocusChain();
    while (w != from && !(w->focusPolicy() & Qt::TabFocus)) {
        w = w->nextInFocusChain();
    }
    return w;
}

TEST_F(Form2SetUpTest, LooksAsDesignedFixedSizeWithCaptionsAndTabOrder) {
    Form2& d = open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Load Sets"));
    // At 15 twips to the pixel, 8040 / 15 = 536 and 1605 / 15 = 107. An equal minimum and maximum
    // is what keeps the size fixed.
    EXPECT_EQ(d.minimumSize(), QSize(536, 107));  // 8040 x 1605 twips
    EXPECT_EQ(d.maximumSize(), QSize(536, 107));
    EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(d.Label1[0]->text(), QStringLiteral("File To Load:"));
    EXPECT_EQ(d.Label1[1]->text(), QStringLiteral("Separator:"));
    EXPECT_EQ(d.PushButton1->text(), QStringLiteral("Load"));
    EXPECT_EQ(d.PushButton2->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(d.PushButton16->text(), QStringLiteral("..."));
    EXPECT_EQ(d.PushButton3->text(), QStringLiteral("?"));
    EXPECT_EQ(d.PushButton16->geometry(), QRect(488, 8, 40, 23));
    EXPECT_TRUE(d.Text1->text().isEmpty());
    // Text1 stands at both ends, so the six pairs also prove that Tab returns from the last button
    // to the first box.
    QWidget* expected[] = {d.Text1,        d.Text2,       d.PushButton1, d.PushButton2,
                           d.PushButton16, d.PushButton3, d.Text1};
    for (int i = 0; i + 1 < int(std::size(expected)); ++i) {
        EXPECT_EQ(nextTabStop(expected[i]), expected[i + 1]) << i;
    }
    EXPECT_EQ(d.Label1[0]->focusPolicy(), Qt::NoFocus);
}

// Each showing puts the dialog in the middle of the screen, with the file box taking the keys.
TEST_F(Form2SetUpTest, OpensCentredOnTheScreenWithTheFocusInTheFileBox) {
    Form2& d = open();
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        // Focus and position are disturbed before each showing. Without this the second round
        // would pass on what the first had left behind.
        d.Text2->setFocus();
        d.move(3, 5);
        d.show();
        QApplication::setActiveWindow(&d);
        // The frame around the window is settled only once the window is on the screen, and the
        // centre below is measured with that frame.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        const QPoint middle = d.screen()->availableGeometry().center();
        const QPoint centre = d.frameGeometry().center();
        // Halving an odd or even size rounds to whole pixels, so each direction may be one pixel
        // off; the Manhattan length adds the two.
        EXPECT_LE((centre - middle).manhattanLength(), 2)
            << centre.x() << "," << centre.y() << " for " << middle.x() << "," << middle.y();
        EXPECT_EQ(d.focusWidget(), d.Text1);
        d.hide();
    }
}

TEST_F(Form2SetUpTest, TakesTheButtonFaceColourForItselfAndItsLabelsOnly) {
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    Form2& d = open();
    // The casts give the braced list one element type, which the loop needs to deduce it. The
    // colour alone is not enough for a label: it paints its Window colour only while
    // autoFillBackground is on.
    for (QWidget* w : {static_cast<QWidget*>(&d), static_cast<QWidget*>(d.Label1[0]),
                       static_cast<QWidget*>(d.Label1[1])}) {
        EXPECT_EQ(w->palette().color(QPalette::Window), buttonFace)
            << w->objectName().toStdString();
        EXPECT_TRUE(w->autoFillBackground());
    }
    EXPECT_FALSE(d.Text1->autoFillBackground());
    EXPECT_FALSE(d.PushButton1->autoFillBackground());
}

TEST_F(Form2SetUpTest, ShowsTheIconItIsGiven) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    const QIcon icon(pixmap);
    Form2 d(SetList(find, replacement), icon);
    // Copies of a QIcon share one cache key, so equal keys show that the very icon passed in was
    // taken over.
    EXPECT_EQ(d.windowIcon().cacheKey(), icon.cacheKey());
}

TEST_F(Form2SetUpTest, LoadsTheHandPointerOnlyWhenItsFileIsBesideTheProgram) {
    setProgramFolder(folder.path());
    EXPECT_FALSE(open().pointer().hasHandPointer());
    EXPECT_TRUE(fake.shown.isEmpty());  // a missing file is no failure

    // A cursor file: an icon with the cursor type and a hotspot in its directory entry.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::black);
    const QString cur = folder.file(QStringLiteral("HAND-M.CUR"));
    ASSERT_TRUE(image.save(cur, "ICO"));
    QByteArray bytes = readBytes(cur);
    // The type follows two reserved bytes. The header is six bytes long, and the hotspot lies 4
    // and 6 bytes into the first directory entry, hence offsets 10 and 12. Only the low bytes are
    // set, enough for 3 and 4.
    bytes[2] = 2;
    bytes[10] = 3;
    bytes[12] = 4;
    writeBytes(cur, bytes);
    Form2& d = open();
    // The dialog has read its pointer by now. Resetting the folder ahead of the ASSERT keeps a
    // failure there from carrying the temporary folder into later tests.
    setProgramFolder(QString());
    ASSERT_TRUE(d.pointer().hasHandPointer());
    EXPECT_EQ(d.pointer().handPointer().hotSpot(), QPoint(3, 4));
}

TEST_F(Form2SetUpTest, TheSeparatorIsRememberedAtEveryChangeWithDoubleColonWhileAbsent) {
    EXPECT_EQ(open().Text2->text(), QStringLiteral("::"));
    // Filling the box stored it: the key now exists.
    EXPECT_EQ(settings.store().read(SettingsKey::Form2Text2, QStringLiteral("absent")),
              QStringLiteral("::"));

    dialog->Text2->setText(QStringLiteral("->"));
    // The store is read straight after the edit, with no button pressed, so the change of the text
    // itself must have written it.
    EXPECT_EQ(settings.store().read(SettingsKey::Form2Text2, QString()), QStringLiteral("->"));
    EXPECT_EQ(open().Text2->text(), QStringLiteral("->"));

    // Cleared and cancelled: the empty separator is what the next opening shows.
    dialog->Text2->clear();
    // Cancel does not take the stored separator back. An empty value also counts as present, so
    // "::" returns only when the key is absent.
    dialog->PushButton2_Click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(open().Text2->text(), QString());
    EXPECT_EQ(settings.store().read(SettingsKey::Form2Text2, QStringLiteral("absent")), QString());
}

TEST_F(Form2SetUpTest, ChooserOffersTextFilesAndCancelKeepsTheFileBox) {
    Form2& d = open();
    d.Text1->setText(QStringLiteral("typed.txt"));
    // With no answer queued the fake chooser acts as cancelled. An answer has to be queued before
    // the click, as in the second half.
    d.PushButton16_Click();
    ASSERT_EQ(fake.shown.size(), 1);
    EXPECT_EQ(fake.shown[0].kind, FakeDialogs::Kind::OpenChooser);
    EXPECT_EQ(fake.shown[0].request.title, QStringLiteral("Select Text File"));
    EXPECT_EQ(fake.shown[0].request.filter, QStringLiteral("Text Files (*.txt)|*.txt|"));
    EXPECT_FALSE(fake.shown[0].request.multiSelect);
    EXPECT_EQ(d.Text1->text(), QStringLiteral("typed.txt"));

    fake.answerNextOpenChooser(QStringLiteral("/some/where/sets.txt"));
    d.PushButton16_Click();
    EXPECT_EQ(d.Text1->text(), QStringLiteral("/some/where/sets.txt"));
}

TEST_F(Form2SetUpTest, HelpShowsTheEighteenLinesOfTheSeparatorRule) {
    open().PushButton3_Click();
    ASSERT_EQ(fake.shown.size(), 1);
    EXPECT_EQ(fake.shown[0].caption, AppTitle());
    EXPECT_EQ(fake.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(fake.shown[0].text,
              QStringLiteral("If the text file you are loading looks like this:\r\n\r\n"
                             "hi::hello\r\npeter::pete\r\n\r\nthen use :: as a Separator\r\n\r\n"
                             "If the text file you are loading looks like this:\r\n\r\n"
                             "hi,hello\r\npeter,pete\r\n\r\nthen use , as a Separator\r\n\r\n"
                             "NOTE: The 'Save Sets' feature in this software always saves in "
                             "this format:\r\n\r\nhi::hello\r\npeter::pete"));
    // Blank lines count: 11 lines of text and 7 empty ones, parted by 17 line breaks.
    EXPECT_EQ(fake.shown[0].text.split(QStringLiteral("\r\n")).size(), 18);
}

void hover(QWidget* widget, QPoint at) {
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the pointer can be checked right after the call.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

TEST_F(Form2SetUpTest, HandOverTheButtonsDefaultOverTheBackgroundNothingWhileBusy) {
    Form2& d = open();
    for (QPushButton* b : {d.PushButton1, d.PushButton2, d.PushButton16, d.PushButton3}) {
        // Starting from Default each time makes every button set the hand itself and not inherit
        // it from the one before.
        d.pointer().set(WindowPointer::Default);
        hover(b, QPoint(2, 2));
        EXPECT_EQ(d.pointer().value(), WindowPointer::Hand) << b->objectName().toStdString();
    }
    // The "..." button covers x 488 to 527 and the window is 536 wide, so 530 lies beside it.
    hover(&d, QPoint(530, 2));  // the background right of "..."
    EXPECT_EQ(d.pointer().value(), WindowPointer::Default);

    // Hand is set first because a label that wrongly reset the pointer to Default would otherwise
    // go unnoticed. The event goes to the dialog with a position inside the label.
    d.pointer().set(WindowPointer::Hand);
    hover(&d, d.Label1[0]->geometry().center());  // a label changes nothing
    EXPECT_EQ(d.pointer().value(), WindowPointer::Hand);

    // Outside the busy state the first move would give Hand and the second Default, so both ways
    // of changing the pointer are held off here.
    d.pointer().set(WindowPointer::Busy);
    hover(d.PushButton1, QPoint(2, 2));
    hover(&d, QPoint(530, 2));
    EXPECT_EQ(d.pointer().value(), WindowPointer::Busy);
}

}  // namespace
