/*
 * Builds the main window's controls at fixed places and stores each in its member of Form1.
 * Positions are written in twips, turned into pixels by twipsRect and counted from the control's
 * own parent, be it the window, a tab page or a frame. The helpers make and button create and name
 * the controls as children of that parent, which then owns them. Once all exist, setFocusOrder
 * chains them for the Tab key and the design's colours are applied.
 */
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <limits>

#include "FileListView.h"
#include "Form1.h"
#include "Look.h"
#include "OneLineBox.h"

namespace {

// The window is designed in twips; 15 twips make a pixel at 96 dots per inch.
constexpr int px(int twips) {
    // Adding 7 before the division rounds to the nearest pixel for the non-negative lengths used
    // here: 4540 twips give 4547 / 15 = 303, where plain division would give 302.
    return (twips + 7) / 15;
}
// Width and height are converted apart from the position, so controls of equal size in twips have
// equal size in pixels wherever they stand.
QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

QFont textFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

QFont buttonFont() {
    QFont font(QStringLiteral("Arial"));
    // A fractional size needs setPointSizeF; at 96 dots per inch 11.25 points are 15 pixels,
    // against 12 for the 9 points of textFont.
    font.setPointSizeF(11.25);
    font.setBold(true);
    return font;
}

template <class W, class... Args>
W* make(QWidget* parent, const char* name, Args&&... args) {
    // The parent goes last because Qt's widget constructors take it after the caption or other
    // arguments.
    W* widget = new W(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* b = make<QPushButton>(parent, name, caption);
    // A font set on the button itself wins over the smaller one it would inherit from the window.
    b->setFont(buttonFont());
    b->setGeometry(geometry);
    return b;
}

}  // namespace

// The constructor calls this before connectHandlers, which needs the members filled here as the
// senders of its connections.
void Form1::createControls() {
    // 15960 x 6585 twips of client area, fixed: no resizing and no maximize button.
    setFixedSize(1064, 439);
    // Labels, option buttons, frames, text boxes, combo boxes and the list take the window's font.
    setFont(textFont());

    ListView1 = make<FileListView>(this, "ListView1");
    ListView1->setGeometry(twipsRect(120, 120, 7800, 4320));
    ListView1->setToolTip(
        QStringLiteral("Drag and drop files here. Double-click item to remove it. Move | line to "
                       "right and out of window to reveal full names."));

    // Rows are 510 twips apart, so their tops fall on 303, 337, 371 and 405 pixels: an even step
    // of 34 for buttons 27 high.
    const int rowTops[] = {4540, 5050, 5560, 6070};
    const int leftX = 120, rightX = 120 + 3840 + 120, bw = 3840, bh = 405;
    PushButton13 = button(this, "PushButton13", QStringLiteral("Add VCF File(s)"),
                          twipsRect(leftX, rowTops[0], bw, bh));
    PushButton3 = button(this, "PushButton3", QStringLiteral("Add All VCF File(s) In Folder"),
                         twipsRect(rightX, rowTops[0], bw, bh));
    PushButton9 = button(this, "PushButton9", QStringLiteral("Load List Of Files From File"),
                         twipsRect(leftX, rowTops[1], bw, bh));
    PushButton2 = button(this, "PushButton2", QStringLiteral("Clear List"),
                         twipsRect(rightX, rowTops[1], bw, bh));
    PushButton17 = button(this, "PushButton17", QStringLiteral("Remove Filenames Contain. X"),
                          twipsRect(leftX, rowTops[2], bw, bh));
    PushButton11 = button(this, "PushButton11", QStringLiteral("Remove Filenames Not Cont. X"),
                          twipsRect(rightX, rowTops[2], bw, bh));
    PushButton5 =
        button(this, "PushButton5", QStringLiteral("Help"), twipsRect(leftX, rowTops[3], bw, bh));
    PushButton8 = button(this, "PushButton8", QStringLiteral("Load Sample/Example Files"),
                         twipsRect(rightX, rowTops[3], bw, bh));

    // Right column.
    TabControl1 = make<QTabWidget>(this, "TabControl1");
    TabControl1->setGeometry(twipsRect(8040, 45, 7800, 2595));
    // Set on the tab bar alone, so the labels and boxes on the pages keep the window's font.
    TabControl1->tabBar()->setFont(buttonFont());
    // Both pages start without a parent; addTab below gives them to the tab control. Their order
    // is fixed: a run takes index 0 as the single pair and index 1 as the sets, and the stored tab
    // choice is this index too.
    auto* singlePage = new QWidget;
    auto* setsPage = new QWidget;
    singlePage->setObjectName(QStringLiteral("SingleTabPage"));
    setsPage->setObjectName(QStringLiteral("SetsTabPage"));
    TabControl1->addTab(singlePage, QStringLiteral("Single find and replace"));
    TabControl1->addTab(setsPage, QStringLiteral("Multiple find and replace (sets)"));

    Label1 = make<QLabel>(singlePage, "Label1", QStringLiteral(" Find what (exact case):"));
    Label1->setGeometry(twipsRect(120, 60, 7350, 255));
    Text1 = make<QLineEdit>(singlePage, "Text1");
    Text1->setGeometry(twipsRect(120, 330, 7350, 700));
    Label2 = make<QLabel>(singlePage, "Label2", QStringLiteral(" Replace with:"));
    Label2->setGeometry(twipsRect(120, 1080, 7350, 255));
    Text2 = make<QLineEdit>(singlePage, "Text2");
    Text2->setGeometry(twipsRect(120, 1350, 7350, 700));
    for (QLineEdit* box : {Text1, Text2}) {
        // These boxes are 47 pixels high, well over one line of text, so the text is held at the
        // top instead of the middle.
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    Label3 = make<QLabel>(setsPage, "Label3", QStringLiteral(" Find what (exact case):"));
    Label3->setGeometry(twipsRect(120, 60, 7350, 255));
    Combo1 = make<QComboBox>(setsPage, "Combo1");
    Combo1->setGeometry(twipsRect(120, 330, 7350, 330));
    Label4 = make<QLabel>(setsPage, "Label4", QStringLiteral(" Replace with:"));
    Label4->setGeometry(twipsRect(120, 720, 7350, 255));
    Combo2 = make<QComboBox>(setsPage, "Combo2");
    Combo2->setGeometry(twipsRect(120, 990, 7350, 330));
    // The five set buttons share the row under the lists, each as wide as its caption needs
    // and the rest of the row spread evenly, so no caption is cut.
    const struct {
        // Points to the window's member, so the loop can store the button it creates there.
        QPushButton** member;
        const char* name;
        const char* caption;
    } setButtons[] = {{&PushButton7, "PushButton7", "Add Set"},
                      {&PushButton6, "PushButton6", "Remove Selected Set"},
                      {&PushButton10, "PushButton10", "Load Sets"},
                      {&PushButton4, "PushButton4", "Clear"},
                      {&PushButton12, "PushButton12", "Save Sets"}};
    const QRect row = twipsRect(120, 1560, 7350, 405);
    const int gap = px(60);
    // Must be the font the buttons are drawn with; measuring in the window's smaller font would
    // make them too narrow.
    const QFontMetrics metrics(buttonFont());
    int captionsWidth = 0;
    for (const auto& b : setButtons) {
        captionsWidth += metrics.horizontalAdvance(QLatin1String(b.caption));
    }
    const int count = int(std::size(setButtons));
    // The row is 490 pixels wide and four gaps of 4 take 16. Captions of 400 together would leave
    // 74 spare, 14 more for each of the five buttons.
    const int spare = std::max(0, row.width() - captionsWidth - gap * (count - 1));
    int x = row.left();
    for (int i = 0; i < count; ++i) {
        const QString caption = QLatin1String(setButtons[i].caption);
        // The last button runs to the row's end and so takes the pixels lost in spare / count, 4
        // in that example. The 1 is added because QRect::right() is the last pixel inside the
        // rectangle.
        const int width = i == count - 1 ? row.right() + 1 - x
                                         : metrics.horizontalAdvance(caption) + spare / count;
        *setButtons[i].member =
            button(setsPage, setButtons[i].name, caption, QRect(x, row.top(), width, row.height()));
        x += width + gap;
    }

    Frame1 = make<QGroupBox>(this, "Frame1", QStringLiteral("Find Options"));
    Frame1->setGeometry(twipsRect(8040, 2700, 7800, 1400));
    // Radio buttons exclude each other among siblings, so the three find options must share Frame1
    // and the two save options Frame2 for the groups to stay independent.
    Option3 = make<QRadioButton>(Frame1, "Option3",
                                 QStringLiteral("Find and replace in fields and values"));
    Option3->setGeometry(twipsRect(240, 300, 7300, 300));
    Option2 =
        make<QRadioButton>(Frame1, "Option2", QStringLiteral("Find and replace in values only"));
    Option2->setGeometry(twipsRect(240, 660, 7300, 300));
    Option1 =
        make<QRadioButton>(Frame1, "Option1", QStringLiteral("Find and replace in fields only"));
    Option1->setGeometry(twipsRect(240, 1020, 7300, 300));
    // No handler is connected yet, so this default does not overwrite the remembered choice.
    Option3->setChecked(true);

    Frame2 = make<QGroupBox>(this, "Frame2", QStringLiteral("Save Option"));
    Frame2->setGeometry(twipsRect(8040, 4140, 7800, 1815));
    Option4 = make<QRadioButton>(Frame2, "Option4", QStringLiteral("Save results to this folder:"));
    Option4->setGeometry(twipsRect(240, 300, 7300, 300));
    // Holds the folder box and its "..." button, so that writePlacement can enable or disable both
    // at once as Option4 is chosen or not.
    Frame4 = make<QFrame>(Frame2, "Frame4");
    Frame4->setGeometry(twipsRect(480, 660, 7080, 500));
    Text3 = make<QLineEdit>(Frame4, "Text3");
    Text3->setGeometry(twipsRect(0, 75, 5670, 345));
    PushButton14 =
        button(Frame4, "PushButton14", QStringLiteral("..."), twipsRect(5790, 45, 900, 405));
    Option5 = make<QRadioButton>(Frame2, "Option5",
                                 QStringLiteral("Save results in folder of original file"));
    Option5->setGeometry(twipsRect(240, 1320, 7300, 300));
    // Agrees with Frame4, which is enabled when created.
    Option4->setChecked(true);
    // Text boxes have no length limit of their own; Qt's default would cut at 32767 characters.
    // Each holds one line: a pasted line end would reach every file of a run.
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        box->setMaxLength(std::numeric_limits<int>::max());
        MakeOneLine(*box);
    }

    PushButton1 = button(this, "PushButton1", QStringLiteral("Start Replacing"),
                         twipsRect(8040, 6070, 7800, 405));

    // Has to follow the last control created, as the focus order names controls from all parts of
    // the window.
    setFocusOrder();
    ApplyDesignColours(*this);
}

// The Tab order differs from the layout: PushButton9 comes before PushButton13, which stands above
// it. Tab passes over listed controls that cannot take focus at the moment, such as those on the
// hidden page or options that are not chosen.
void Form1::setFocusOrder() {
    QWidget* const order[] = {
        ListView1,    PushButton9,  PushButton17, PushButton11, PushButton3,  PushButton13,
        TabControl1,  Text1,        Text2,        Combo1,       Combo2,       PushButton7,
        PushButton6,  PushButton4,  Option3,      Option2,      Option1,      PushButton2,
        PushButton1,  PushButton10, PushButton5,  PushButton8,  PushButton12, Text3,
        PushButton14, Option4,      Option5,
    };
    for (size_t i = 1; i < std::size(order); ++i) {
        // Each call puts the second widget right after the first, so the pairs must run from front
        // to back for the chain to hold.
        setTabOrder(order[i - 1], order[i]);
    }
}
