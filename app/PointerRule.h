#pragma once

#include <QHash>
#include <QObject>

class QWidget;
class WindowPointer;

// The pointer rule of a window's controls. Each registered control stands for one hover handler
// with its pointer value: 99 (the hand) over a command button, 0 (the default pointer) over the
// background, a frame, the output-folder box or the tab control. While the busy pointer is set no
// handler changes it. Over a control that is not registered the window's pointer stays as the
// last handler left it.
class PointerRule : public QObject {
public:
    PointerRule(WindowPointer& pointer, QObject* parent);

    // Moves over widget (the control or one of its own parts, such as the tab control's tab bar)
    // apply value. The widget gets mouse tracking so that moves without a button reach it.
    void handle(QWidget& widget, int value);

    // The one body of every hover handler.
    static void apply(WindowPointer& pointer, int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowPointer& pointer_;
    QHash<const QObject*, int> values_;
};
