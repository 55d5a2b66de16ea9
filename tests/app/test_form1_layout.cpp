/*
 * Checks the main window as built: where controls stand, what they say, which fonts they use, and
 * how tabs, text boxes and keyboard focus behave. For each test the fixture builds a new Form1, so
 * a tab change or typed text in one test does not reach the next. Controls are often looked up by
 * object name through control(), so those names are part of what is tested, not only the member
 * pointers. Expected places are written in twips, turned into pixels by twips() and compared with
 * what placeInWindow() measures. The window is shown in one test only, where visibility matters,
 * and the start-up methods are called in one other.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "FakeDialogs.h"
#include "FileListView.h"
#include "Form1.h"
#include "SettingsSandbox.h"

namespace {

class Form1Layout : public ::testing::Test {
protected:
    template <class W = QWidget>
    W* control(const char* name) {
        // findChild searches the whole tree below the form, so controls on tab pages and in frames
        // are found too. The check is an EXPECT because ASSERT can only be used in functions that
        // return void; a missing name is recorded and null is returned.
        W* w = form.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The control's place in window coordinates.
    QRect placeInWindow(const QWidget* w) const {
        // geometry() would be relative to the direct parent, which is wrong for a control inside a
        // frame or page; mapTo adds up the offsets to the form. It needs the form to be an
        // ancestor of w.
        return QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
    }
    // One pixel is 15 twips. Adding 7 before the integer division rounds to the nearest pixel for
    // values from 0 upward: 4540 is 302.67 pixels and gives 4547 / 15 = 303, while 1400 is 93.33
    // and gives 1407 / 15 = 93. Position and size are rounded separately, so a right or bottom
    // edge is the sum of two rounded numbers.
    static QRect twips(int left, int top, int width, int height) {
        const auto px = [](int t) { return (t + 7) / 15; };
        return QRect(px(left), px(top), px(width), px(height));
    }

    // Members are built in this order and destroyed in reverse, so the settings and the dialogs
    // must stay above the form: they exist before its constructor runs and outlive its destructor.
    SettingsSandbox settings;
    FakeDialogs fake;
    Form1 form;
};

TEST_F(Form1Layout, FixedWindowWithMinimizeAndNoMaximize) {
    // The right column starts at 8040 twips (536 pixels) and is 7800 wide (520), so it ends at
    // 1056. That leaves 8 pixels to the window edge, the same as the left margin of 120 twips.
    EXPECT_EQ(form.size(), QSize(1064, 439));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "cannot be resized";
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    const QRect screen = form.screen()->availableGeometry();
    // Halving odd widths and heights can move a centre by one pixel, so a difference of 1 is
    // accepted.
    EXPECT_LE(std::abs(form.geometry().center().x() - screen.center().x()), 1) << "centred";
    EXPECT_LE(std::abs(form.geometry().center().y() - screen.center().y()), 1);
}

TEST_F(Form1Layout, ControlsStandWhereTheDesignPutsThem) {
    struct Place {
        const char* name;
        QRect twipsRect;
    } const places[] = {
        {"ListView1", twips(120, 120, 7800, 4320)},
        {"PushButton13", twips(120, 4540, 3840, 405)},
        {"PushButton3", twips(4080, 4540, 3840, 405)},
        {"PushButton9", twips(120, 5050, 3840, 405)},
        {"PushButton2", twips(4080, 5050, 3840, 405)},
        {"PushButton17", twips(120, 5560, 3840, 405)},
        {"PushButton11", twips(4080, 5560, 3840, 405)},
        {"PushButton5", twips(120, 6070, 3840, 405)},
        {"PushButton8", twips(4080, 6070, 3840, 405)},
        {"TabControl1", twips(8040, 45, 7800, 2595)},
        {"Frame1", twips(8040, 2700, 7800, 1400)},
        {"Frame2", twips(8040, 4140, 7800, 1815)},
        {"PushButton1", twips(8040, 6070, 7800, 405)},
    };
    // EXPECT lets the loop go on after a mismatch, so one run lists every control that is out of
    // place.
    for (const Place& p : places) {
        EXPECT_EQ(placeInWindow(control(p.name)), p.twipsRect) << p.name;
    }
    // For these controls only sizes are compared, not positions. The arguments that do not matter
    // are 0 and convert to 0 pixels; 7350 twips give 490 pixels and 700 give 47.
    EXPECT_EQ(control("Text1")->width(), twips(0, 0, 7350, 0).width());
    EXPECT_EQ(control("Text1")->height(), twips(0, 0, 0, 700).height());
    EXPECT_EQ(control("Text3")->size(), twips(0, 0, 5670, 345).size());
    EXPECT_EQ(control("Combo1")->width(), twips(0, 0, 7350, 0).width());
}

// Every control lies inside its parent, and no two controls of one parent overlap.
TEST_F(Form1Layout, NoControlIsCutOrCovered) {
    form.TabControl1->setCurrentIndex(1);  // lay out both pages
    form.TabControl1->setCurrentIndex(0);
    const QList<QWidget*> parents = {&form,
                                     form.TabControl1->widget(0),
                                     form.TabControl1->widget(1),
                                     form.Frame1,
                                     form.Frame2,
                                     form.Frame4};
    for (QWidget* parent : parents) {
        QList<QWidget*> children;
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Children without an object name are skipped, and so are those that are windows of
            // their own, whose geometry is not relative to this parent. A new control therefore
            // needs an object name to be covered here.
            if (!w->objectName().isEmpty() && !w->isWindow()) {
                children << w;
            }
        }
        for (int i = 0; i < children.size(); ++i) {
            // Inside pages and frames the border area does not count as room, so contentsRect() is
            // used; for the form itself the whole client area does.
            const QRect inner = parent == &form ? form.rect() : parent->contentsRect();
            EXPECT_TRUE(inner.contains(children[i]->geometry()))
                << children[i]->objectName().toStdString() << " leaves its parent";
            // Starting at i + 1 compares each pair once and no control with itself. Controls that
            // merely touch pass, since intersects() needs at least one shared pixel.
            for (int j = i + 1; j < children.size(); ++j) {
                EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                    << children[i]->objectName().toStdString() << " overlaps "
                    << children[j]->objectName().toStdString();
            }
        }
    }
}

TEST_F(Form1Layout, CaptionsFontsAndTooltip) {
    struct Caption {
        const char* name;
        const char* text;
    } const captions[] = {
        {"Label1", " Find what (exact case):"},
        {"Label2", " Replace with:"},
        {"Label3", " Find what (exact case):"},
        {"Label4", " Replace with:"},
        {"PushButton7", "Add Set"},
        {"PushButton6", "Remove Selected Set"},
        {"PushButton10", "Load Sets"},
        {"PushButton4", "Clear"},
        {"PushButton12", "Save Sets"},
        {"Frame1", "Find Options"},
        {"Option3", "Find and replace in fields and values"},
        {"Option2", "Find and replace in values only"},
        {"Option1", "Find and replace in fields only"},
        {"Frame2", "Save Option"},
        {"Option4", "Save results to this folder:"},
        {"PushButton14", "..."},
        {"Option5", "Save results in folder of original file"},
        {"PushButton13", "Add VCF File(s)"},
        {"PushButton3", "Add All VCF File(s) In Folder"},
        {"PushButton9", "Load List Of Files From File"},
        {"PushButton2", "Clear List"},
        {"PushButton17", "Remove Filenames Contain. X"},
        {"PushButton11", "Remove Filenames Not Cont. X"},
        {"PushButton5", "Help"},
        {"PushButton8", "Load Sample/Example Files"},
        {"PushButton1", "Start Replacing"},
    };
    for (const Caption& c : captions) {
        QWidget* w = control(c.name);
        QString text;
        // Each widget kind keeps its caption under a different getter. QAbstractButton covers push
        // buttons and radio buttons alike, and a widget of another kind leaves the text empty, so
        // it fails the comparison below.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            text = frame->title();
        }
        EXPECT_EQ(text, QLatin1String(c.text)) << c.name;
        // Only push buttons use the larger 11.25 point font. Radio buttons are buttons as well,
        // but they are not QPushButton and are held to 9 points like labels and frames.
        const bool isCommand = qobject_cast<QPushButton*>(w) != nullptr;
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), isCommand ? 11.25 : 9.0) << c.name;
        EXPECT_TRUE(w->font().bold()) << c.name;
    }
    for (const char* name : {"Text1", "Text2", "Text3", "Combo1", "Combo2", "ListView1"}) {
        EXPECT_DOUBLE_EQ(control(name)->font().pointSizeF(), 9.0) << name;
        EXPECT_TRUE(control(name)->font().bold()) << name;
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        // The caption needs its drawn width plus 6 pixels. On a button of 3840 twips, which is 256
        // pixels, the text may thus be at most 250 pixels wide. The result depends on the font in
        // use, so a longer caption or a wider font can fail here.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 6;
        EXPECT_LE(needed, button->width()) << button->objectName().toStdString() << " is cut";
    }
    QTabBar* tabs = form.TabControl1->tabBar();
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Single find and replace"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Multiple find and replace (sets)"));
    EXPECT_DOUBLE_EQ(tabs->font().pointSizeF(), 11.25);
    EXPECT_LE(tabs->sizeHint().width(), form.TabControl1->width()) << "both captions fit";
    EXPECT_EQ(
        form.ListView1->toolTip(),
        QStringLiteral("Drag and drop files here. Double-click item to remove it. Move | line "
                       "to right and out of window to reveal full names."));
}

// Nothing but the constructor has run here, so these are the defaults before any start-up method
// is called.
TEST_F(Form1Layout, DesignStateBeforeTheStartUp) {
    EXPECT_TRUE(form.Option3->isChecked());
    EXPECT_TRUE(form.Option4->isChecked());
    EXPECT_FALSE(form.Option1->isChecked() || form.Option2->isChecked() ||
                 form.Option5->isChecked());
    EXPECT_EQ(form.TabControl1->currentIndex(), 0);
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 0);
    // The pattern picks controls by a known prefix followed by digits and leaves out the helper
    // widgets that Qt creates inside combo boxes, tabs and lists under other names.
    const QRegularExpression designName(
        QStringLiteral("^(ListView|TabControl|Label|Text|Combo|Frame|Option|PushButton)\\d+$"));
    for (QWidget* w : form.findChildren<QWidget*>(designName)) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
}

TEST_F(Form1Layout, StartUpPartsSetTheCaptionAndTheListColumn) {
    form.SetMainCaption();
    form.CreateFileListColumn();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Quorvane Software"));
    EXPECT_EQ(form.ListView1->columnCount(), 1);
    EXPECT_EQ(form.ListView1->headerItem()->text(0), QStringLiteral("File(s)"));
    EXPECT_EQ(form.ListView1->header()->sectionSize(0), 467);  // 7000 twips
}

// The pages show only their own controls; what was typed on a hidden page stays.
TEST_F(Form1Layout, TabPagesShowTheirOwnControls) {
    // isVisible() is false for every child of a window that is not shown, so without this the
    // checks for the current page would fail.
    form.show();
    form.Text1->setText(QStringLiteral("find"));
    const char* singlePage[] = {"Text1", "Text2", "Label1", "Label2"};
    const char* setsPage[] = {"Combo1",       "Combo2",      "Label3",
                              "Label4",       "PushButton7", "PushButton6",
                              "PushButton10", "PushButton4", "PushButton12"};
    // The sets page comes first so that the first page is hidden and then shown again before the
    // typed text is checked.
    for (int tab : {1, 0}) {
        form.TabControl1->setCurrentIndex(tab);
        for (const char* name : singlePage) {
            EXPECT_EQ(control(name)->isVisible(), tab == 0) << name;
        }
        for (const char* name : setsPage) {
            EXPECT_EQ(control(name)->isVisible(), tab == 1) << name;
        }
    }
    EXPECT_EQ(form.Text1->text(), QStringLiteral("find"));
    EXPECT_FALSE(form.Combo1->isEditable());
}

// A long find text (a whole card pasted in) must reach the run whole, not cut at Qt's default.
TEST_F(Form1Layout, TextBoxesHaveNoLengthLimitOfTheirOwn) {
    // Qt's default limit for a line edit is 32767 characters, so 100000 would be cut if the
    // default were left in place.
    const QString longText(100000, QLatin1Char('x'));
    for (QLineEdit* box : {form.Text1, form.Text2, form.Text3}) {
        box->setText(longText);
        EXPECT_EQ(box->text().size(), longText.size()) << box->objectName().toStdString();
        // After setText the cursor is at the end, so the two letters are appended. This catches a
        // limit of exactly 100000, which the check before would let through.
        box->insert(QStringLiteral("yz"));
        EXPECT_EQ(box->text().size(), longText.size() + 2) << box->objectName().toStdString();
    }
}

TEST_F(Form1Layout, FocusOrderFollowsTheDesign) {
    const QStringList expected = {
        QStringLiteral("ListView1"),    QStringLiteral("PushButton9"),
        QStringLiteral("PushButton17"), QStringLiteral("PushButton11"),
        QStringLiteral("PushButton3"),  QStringLiteral("PushButton13"),
        QStringLiteral("TabControl1"),  QStringLiteral("Text1"),
        QStringLiteral("Text2"),        QStringLiteral("Combo1"),
        QStringLiteral("Combo2"),       QStringLiteral("PushButton7"),
        QStringLiteral("PushButton6"),  QStringLiteral("PushButton4"),
        QStringLiteral("Option3"),      QStringLiteral("Option2"),
        QStringLiteral("Option1"),      QStringLiteral("PushButton2"),
        QStringLiteral("PushButton1"),  QStringLiteral("PushButton10"),
        QStringLiteral("PushButton5"),  QStringLiteral("PushButton8"),
        QStringLiteral("PushButton12"), QStringLiteral("Text3"),
        QStringLiteral("PushButton14"), QStringLiteral("Option4"),
        QStringLiteral("Option5"),
    };
    QStringList chain;
    // The focus chain is a ring, so the walk ends when it is back at the list or has met every
    // expected name. The test comes after the step because the walk starts on the very widget that
    // ends it. Widgets not in the expected list, such as Qt's inner ones, are passed over, and a
    // control missing from the chain ends the walk with a shorter list that fails the comparison.
    QWidget* w = form.ListView1;
    do {
        if (expected.contains(w->objectName()) && !chain.contains(w->objectName())) {
            chain << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != form.ListView1 && chain.size() < expected.size());
    EXPECT_EQ(chain, expected);
}

}  // namespace
