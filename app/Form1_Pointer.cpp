#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "Addresses.h"
#include "Dialogs.h"
#include "ErrorTrap.h"
#include "FileListView.h"
#include "Form1.h"
#include "ListDrag.h"
#include "PointerRule.h"

namespace {

QString helpText() {
    return QStringLiteral(
               "This software is not intended to be used on non-text-based files such "
               "as media files, executables, etc.") +
           QStringLiteral("\r\r") + QStringLiteral("Questions? Please contact Team Trevanix at ") +
           ContactPageAddress();
}

}  // namespace

void Form1::PushButton5_Click() {
    ErrorTrap trap(procedureTag(QStringLiteral("Form1"), QStringLiteral("PushButton5_Click")));
    trap.step(1, [] { showMessage(helpText()); });
}

void Form1::installPointerRule() {
    auto* rule = new PointerRule(pointer_, this);
    // Unlike the find and replacement boxes, the output-folder box has no text pointer of its
    // own: over it the window's pointer shows, busy or not.
    Text3->unsetCursor();
    // The hover handlers, one row each: Form_MouseMove, Frame1_MouseMove, ...
    // PushButton17_MouseMove. ListView1_MouseMove is the list's own handler below; over the list's
    // header and scroll bars the same default pointer applies.
    const struct {
        QWidget* control;
        int value;
    } handlers[] = {
        {this, WindowPointer::Default},      {Frame1, WindowPointer::Default},
        {Frame2, WindowPointer::Default},    {Frame4, WindowPointer::Default},
        {Text3, WindowPointer::Default},     {TabControl1, WindowPointer::Default},
        {ListView1, WindowPointer::Default}, {PushButton1, WindowPointer::Hand},
        {PushButton2, WindowPointer::Hand},  {PushButton3, WindowPointer::Hand},
        {PushButton4, WindowPointer::Hand},  {PushButton5, WindowPointer::Hand},
        {PushButton6, WindowPointer::Hand},  {PushButton7, WindowPointer::Hand},
        {PushButton8, WindowPointer::Hand},  {PushButton9, WindowPointer::Hand},
        {PushButton10, WindowPointer::Hand}, {PushButton11, WindowPointer::Hand},
        {PushButton12, WindowPointer::Hand}, {PushButton13, WindowPointer::Hand},
        {PushButton14, WindowPointer::Hand}, {PushButton17, WindowPointer::Hand},
    };
    // Controls without a handler: over them the pointer stays as the last handler left it.
    const QWidget* const unhandled[] = {Text1,  Text2,   Combo1,  Combo2,  Label1,  Label2, Label3,
                                        Label4, Option1, Option2, Option3, Option4, Option5};
    QHash<const QWidget*, int> valueOf;
    for (const auto& h : handlers) {
        valueOf.insert(h.control, h.value);
    }
    for (const QWidget* control : unhandled) {
        valueOf.insert(control, -1);
    }
    // Every widget of the window belongs to the nearest control above it (or is that control):
    // the tab bar and the page backgrounds are the tab control's, the window's own containers
    // its background.
    QList<QWidget*> widgets = findChildren<QWidget*>();
    widgets.prepend(this);
    for (QWidget* widget : widgets) {
        if (widget == ListView1->viewport() || (widget != this && widget->isWindow())) {
            continue;
        }
        const QWidget* owner = widget;
        while (!valueOf.contains(owner)) {
            owner = owner->parentWidget();
        }
        if (const int value = valueOf.value(owner); value >= 0) {
            rule->handle(*widget, value);
        }
    }

    listDrag_ = std::make_shared<ListDrag>(*ListView1, pointer_);
    connect(ListView1, &FileListView::mouseDown, this, &Form1::ListView1_MouseDown);
    // itemPressed comes with the press, before any move of the same press: the pressed entry is
    // the dragged one.
    connect(ListView1, &QTreeWidget::itemPressed, this, &Form1::ListView1_ItemClick);
    connect(ListView1, &FileListView::mouseMoved, this,
            [this](QPoint point) { ListView1_MouseMove(point.x(), point.y()); });
    connect(ListView1, &FileListView::mouseUp, this, &Form1::ListView1_MouseUp);
}

void Form1::ListView1_MouseDown() {
    listDrag_->MouseDown();
}

void Form1::ListView1_ItemClick() {
    listDrag_->ItemClick();
}

void Form1::ListView1_MouseMove(int x, int y) {
    listDrag_->MouseMove(QPoint(x, y));
}

void Form1::ListView1_MouseUp() {
    listDrag_->MouseUp();
}
