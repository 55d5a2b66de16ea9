#include "PointerRule.h"

#include <QMouseEvent>
#include <QWidget>

#include "WindowPointer.h"

PointerRule::PointerRule(WindowPointer& pointer, QObject* parent)
    : QObject(parent), pointer_(pointer) {}

void PointerRule::handle(QWidget& widget, int value) {
    values_.insert(&widget, value);
    widget.setMouseTracking(true);
    widget.installEventFilter(this);
}

void PointerRule::apply(WindowPointer& pointer, int value) {
    if (pointer.isBusy() || pointer.value() == value) {
        return;
    }
    pointer.set(value);
}

bool PointerRule::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto found = values_.constFind(watched);
        if (found != values_.cend()) {
            // Qt passes a move that a child ignored on to its parent; such a move belongs to the
            // child under the pointer (its own handler, or none), not to the parent.
            const auto* widget = static_cast<const QWidget*>(watched);
            const auto* move = static_cast<const QMouseEvent*>(event);
            // A control that cannot be used shows what its frame shows: never the hand.
            if (!widget->childAt(move->position().toPoint())) {
                apply(pointer_, widget->isEnabled() ? *found : WindowPointer::Default);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
