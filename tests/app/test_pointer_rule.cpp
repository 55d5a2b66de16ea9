/*
 * Moves the mouse over the areas of the main window and checks two results: the pointer value the
 * window holds and the cursor shape it shows. Buttons must give the hand, the areas around them
 * the default pointer, and a busy window must keep its wait pointer throughout. Areas are kept as
 * data, a widget with a point and a tab page, so the same two lists serve both the normal rule and
 * the busy one. Where a test first sets another pointer value, the expected one can only come from
 * the movement.
 */
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "Addresses.h"
#include "FileListView.h"
#include "PointerFixture.h"

namespace {

class PointerRuleTest : public PointerFixture {
protected:
    // The widget to move over, the point in it, and the page the tab control must show.
    struct Place {
        // Used only in failure traces; buttonPlaces() leaves it empty, and the tests then rely on
        // the widget's objectName().
        const char* name;
        const QWidget* widget;
        // In the widget's own coordinates, as rect().center() gives them.
        QPoint point;
        // 0 also serves places outside the tab control, such as the window's background.
        int tab = 0;
    };
    // The page is switched before the movement, because a QTabWidget hides the widgets of a page
    // that is not current.
    void hoverPlace(const Place& place) {
        form.TabControl1->setCurrentIndex(place.tab);
        hover(*place.widget, place.point);
    }
    // The entries point at widgets that `form` owns, so a list may be used only while the form
    // lives.
    QList<Place> defaultPointerPlaces() {
        return {
            {"the window's background", &form, barePoint(form)},
            {"Find Options", form.Frame1, barePoint(*form.Frame1)},
            {"Save Option", form.Frame2, barePoint(*form.Frame2)},
            {"the output-folder frame", form.Frame4, barePoint(*form.Frame4)},
            {"the output-folder box", form.Text3, form.Text3->rect().center()},
            {"the tab bar", form.TabControl1->tabBar(),
             form.TabControl1->tabBar()->rect().center()},
            {"the first page", form.TabControl1->widget(0),
             barePoint(*form.TabControl1->widget(0))},
            {"the second page", form.TabControl1->widget(1),
             barePoint(*form.TabControl1->widget(1)), 1},
            {"the file list", form.ListView1->viewport(),
             form.ListView1->viewport()->rect().center()},
            {"the list's header", form.ListView1->header(),
             form.ListView1->header()->rect().center()},
        };
    }
    QList<Place> buttonPlaces() {
        QList<Place> places;
        for (const QPushButton* button : form.findChildren<QPushButton*>()) {
            // A button outside the second page gets tab 0, whether it sits on the first page or
            // beside the tab control.
            const bool onSetsPage = form.TabControl1->widget(1)->isAncestorOf(button);
            places.append({"", button, button->rect().center(), onSetsPage ? 1 : 0});
        }
        return places;
    }
};

TEST_F(PointerRuleTest, EveryCommandButtonShowsTheHandAndTheOtherAreasTheDefaultPointer) {
    const QList<Place> buttons = buttonPlaces();
    // The count (14 + 1) keeps the loop from passing on an empty or shortened list; a button added
    // to the form must be counted here too.
    ASSERT_EQ(buttons.size(), 15);  // PushButton1 to 14 and 17, on both pages
    for (const Place& place : buttons) {
        SCOPED_TRACE(place.widget->objectName().toStdString());
        form.pointer().set(WindowPointer::Arrow);  // as a name filter leaves it
        hoverPlace(place);
        EXPECT_EQ(pointerValue(), WindowPointer::Hand);
        EXPECT_EQ(shownShape(), Qt::PointingHandCursor);  // no HAND-M.CUR was loaded
    }
    for (const Place& place : defaultPointerPlaces()) {
        SCOPED_TRACE(place.name);
        // Starting from the hand makes an area without a handler fail, since its value would stay
        // Hand.
        form.pointer().set(WindowPointer::Hand);
        hoverPlace(place);
        EXPECT_EQ(pointerValue(), WindowPointer::Default);
        EXPECT_EQ(shownShape(), Qt::ArrowCursor);
    }
}

// While "Save results in folder of original file" is chosen, "..." cannot be used: it shows a
// greyed caption and the default pointer, as its frame does; chosen again, it is a button again.
TEST_F(PointerRuleTest, TheDisabledFolderButtonLooksDisabledAndShowsNoHand) {
    // A reference to the button's own palette, so the reads after the option changes see the new
    // colours, while enabledCaption is a copy taken before.
    const QPalette& shown = form.PushButton14->palette();
    const QColor enabledCaption = shown.color(QPalette::Active, QPalette::ButtonText);
    form.Option5->setChecked(true);
    ASSERT_FALSE(form.PushButton14->isEnabled());
    EXPECT_EQ(shown.color(QPalette::Disabled, QPalette::ButtonText),
              QApplication::palette("QPushButton").color(QPalette::Disabled, QPalette::ButtonText));
    // Equality with the application's palette alone would also hold if that palette drew enabled
    // and disabled captions alike.
    EXPECT_NE(shown.color(QPalette::Disabled, QPalette::ButtonText), enabledCaption);
    form.pointer().set(WindowPointer::Hand);
    hover(*form.PushButton14);
    EXPECT_EQ(pointerValue(), WindowPointer::Default);
    EXPECT_EQ(shownShape(), Qt::ArrowCursor);
    form.Option4->setChecked(true);
    // The pointer is not set again here: it starts as the Default left by the disabled button, so
    // Hand must come from this movement.
    hover(*form.PushButton14);
    EXPECT_EQ(pointerValue(), WindowPointer::Hand);
}

TEST_F(PointerRuleTest, FromTheBackgroundOntoStartReplacingAndOnToFindOptions) {
    hover(form, barePoint(form));
    EXPECT_EQ(pointerValue(), WindowPointer::Default);
    hover(*form.PushButton1);
    EXPECT_EQ(pointerValue(), WindowPointer::Hand);
    hover(*form.Frame1, barePoint(*form.Frame1));
    EXPECT_EQ(pointerValue(), WindowPointer::Default);
}

TEST_F(PointerRuleTest, TheLoadedHandPointerIsShownOverButtons) {
    QPixmap image(16, 16);
    image.fill(Qt::green);
    // The hot spot (3, 4) differs from the centre that QCursor picks for a pixmap when none is
    // given, so the check on it proves that this very cursor is shown.
    form.pointer().setHandPointer(QCursor(image, 3, 4));
    hover(*form.PushButton5);
    EXPECT_EQ(pointerValue(), WindowPointer::Hand);
    EXPECT_EQ(shownShape(), Qt::BitmapCursor);
    EXPECT_EQ(form.cursor().hotSpot(), QPoint(3, 4));
}

TEST_F(PointerRuleTest, WhileBusyNoMovementChangesThePointer) {
    // Set once, not per place: one movement that ended the busy state would make the places after
    // it fail as well.
    form.pointer().set(WindowPointer::Busy);
    QList<Place> places = defaultPointerPlaces();
    places += buttonPlaces();
    for (const Place& place : places) {
        SCOPED_TRACE(place.widget->objectName().toStdString() + place.name);
        hoverPlace(place);
        EXPECT_EQ(pointerValue(), WindowPointer::Busy);
        EXPECT_EQ(shownShape(), Qt::WaitCursor);
    }
    EXPECT_EQ(form.Text3->cursor().shape(), Qt::WaitCursor);
    // A line edit with its own text cursor keeps it while the window is busy; Text3 shows the wait
    // shape instead.
    EXPECT_EQ(form.Text1->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(PointerRuleTest, TheArrowOfANameFilterIsReplacedByTheNextMovement) {
    form.pointer().set(WindowPointer::Arrow);
    hover(*form.PushButton17);
    EXPECT_EQ(pointerValue(), WindowPointer::Hand);
    // Set again because the first movement has already replaced the arrow with the hand.
    form.pointer().set(WindowPointer::Arrow);
    hover(*form.Frame2, barePoint(*form.Frame2));
    EXPECT_EQ(pointerValue(), WindowPointer::Default);
}

TEST_F(PointerRuleTest, ControlsWithoutAHandlerLeaveThePointerAsTheLastHandlerSetIt) {
    const Place unhandled[] = {
        {"Option1", form.Option1, form.Option1->rect().center()},
        {"Option4", form.Option4, form.Option4->rect().center()},
        {"Label1", form.Label1, form.Label1->rect().center()},
        {"Text1", form.Text1, form.Text1->rect().center()},
        {"Text2", form.Text2, form.Text2->rect().center()},
        {"Label3", form.Label3, form.Label3->rect().center(), 1},
        {"Combo1", form.Combo1, form.Combo1->rect().center(), 1},
        {"Combo2", form.Combo2, form.Combo2->rect().center(), 1},
    };
    // Two starting values are needed: a handler that set Hand would go unnoticed after Hand, but
    // not after Arrow.
    for (const int before : {int(WindowPointer::Hand), int(WindowPointer::Arrow)}) {
        for (const Place& place : unhandled) {
            SCOPED_TRACE(std::string(place.name) + " after " + std::to_string(before));
            form.pointer().set(before);
            hoverPlace(place);
            EXPECT_EQ(pointerValue(), before);
        }
    }
}

TEST_F(PointerRuleTest, HelpShowsItsTwoParagraphsInOneBoxAndChangesNothingElse) {
    form.pointer().set(WindowPointer::Hand);
    form.PushButton5->click();
    ASSERT_EQ(fake.shown.size(), 1);
    const FakeDialogs::Shown& box = fake.shown[0];
    EXPECT_EQ(box.kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(box.text, QStringLiteral("This software is not intended to be used on non-text-based "
                                       "files such as media files, executables, etc.\r\r"
                                       "Questions? Please contact Team Trevanix at ") +
                            ContactPageAddress());
    // The comparison above would also hold with an empty address on both sides, so the address is
    // checked on its own.
    EXPECT_FALSE(ContactPageAddress().isEmpty());
    EXPECT_EQ(box.caption, AppTitle());
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.icon, MessageIcon::None);
    // click() moves no mouse, so a changed value here could only come from the help handler.
    EXPECT_EQ(pointerValue(), WindowPointer::Hand);
}

}  // namespace
