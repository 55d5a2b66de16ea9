#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>

#include "Form2.h"
#include "OneLineBox.h"

namespace {

// The dialog is designed in twips; 15 twips make a pixel at 96 dots per inch.
constexpr int px(int twips) {
    return (twips + 7) / 15;
}
QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

QFont arialBold(qreal points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

template <class W>
W* make(QWidget* parent, const char* name, QRect geometry) {
    W* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    auto* l = make<QLabel>(parent, name, geometry);
    l->setText(QLatin1String(caption));
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    auto* b = make<QPushButton>(parent, name, geometry);
    b->setText(QLatin1String(caption));
    b->setFont(arialBold(11.25));
    // Hover moves reach a widget only with tracking on; the pointer rule needs them.
    b->setMouseTracking(true);
    return b;
}

}  // namespace

void Form2::createControls() {
    setWindowTitle(QStringLiteral("Load Sets"));
    // A fixed single border: no resizing, no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(8040), px(1605));
    setFont(arialBold(9));
    setMouseTracking(true);

    // Made in tab order, so the focus chain follows the design.
    Label1[0] = label(this, "Label1_0", "File To Load:", twipsRect(120, 180, 1050, 225));
    Text1 = make<QLineEdit>(this, "Text1", twipsRect(1320, 120, 5880, 345));
    Label1[1] = label(this, "Label1_1", "Separator:", twipsRect(120, 660, 900, 225));
    Text2 = make<QLineEdit>(this, "Text2", twipsRect(1320, 600, 5880, 345));
    MakeOneLine(*Text2);  // a separator with a line end would match no line of a file
    PushButton1 = button(this, "PushButton1", "Load", twipsRect(120, 1080, 3840, 400));
    PushButton2 = button(this, "PushButton2", "Cancel", twipsRect(4080, 1080, 3840, 405));
    PushButton16 = button(this, "PushButton16", "...", twipsRect(7320, 120, 600, 345));
    PushButton3 = button(this, "PushButton3", "?", twipsRect(7320, 600, 600, 345));
    // Bold Arial is a little wider than the design's label boxes; a caption is never cut off.
    for (QLabel* l : Label1) {
        l->resize(qMax(l->width(), l->sizeHint().width()), l->height());
    }
    QWidget* const tabOrder[] = {Text1, Text2, PushButton1, PushButton2, PushButton16, PushButton3};
    for (int i = 1; i < int(std::size(tabOrder)); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
}
