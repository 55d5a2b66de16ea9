#include "FormColors.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>

namespace {

void paintButtonFace(QWidget& widget, const QColor& buttonFace) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, buttonFace);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// A frame is a group box or a plain QFrame; scroll areas, lists and text views are QFrames too,
// but they are controls with colours of their own.
bool isFrame(const QWidget& widget) {
    return qobject_cast<const QGroupBox*>(&widget) ||
           widget.metaObject() == &QFrame::staticMetaObject;
}

bool takesFormColor(const QWidget& widget) {
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QRadioButton*>(&widget) ||
           qobject_cast<const QCheckBox*>(&widget) || isFrame(widget);
}

}  // namespace

void ApplyFormColors(QWidget& form) {
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    paintButtonFace(form, buttonFace);
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (takesFormColor(*control)) {
            paintButtonFace(*control, buttonFace);
        }
    }
}
