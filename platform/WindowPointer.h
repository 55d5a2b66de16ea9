#pragma once

#include <QCursor>
#include <QPointer>
#include <QWidget>

// A window's pointer value, kept as a number as the window always had it: 0 the default pointer,
// 1 the arrow, 11 the busy pointer, 99 the hand pointer. The window's cursor follows the value.
class WindowPointer {
public:
    static constexpr int Default = 0;
    static constexpr int Arrow = 1;
    static constexpr int Busy = 11;
    static constexpr int Hand = 99;

    explicit WindowPointer(QWidget* window) : window_(window) {}

    int value() const { return value_; }
    void set(int value);
    // The busy state: one value, not a count; whoever ends it ends it for everyone.
    bool isBusy() const { return value_ == Busy; }

    // The hand pointer image loaded from "HAND-M.CUR"; without one the pointing hand is used.
    void setHandPointer(const QCursor& cursor);
    bool hasHandPointer() const { return hasHand_; }
    QCursor handPointer() const { return hasHand_ ? hand_ : QCursor(Qt::PointingHandCursor); }

private:
    QPointer<QWidget> window_;
    int value_ = Default;
    QCursor hand_;
    bool hasHand_ = false;
};

// Loads a .cur or .ico file as a cursor, with the hotspot of its first image; false when the
// path is not an ordinary file or is unreadable.
bool loadCursorFile(const QString& path, QCursor& cursor);
