#pragma once

#include <QPersistentModelIndex>
#include <QPoint>

class FileListView;
class QTreeWidgetItem;
class WindowPointer;

// Reordering the file list by dragging. At each move with the button down, the dragged entry and
// the entry under the pointer exchange their texts, so the dragged path travels with the pointer
// while the entries stay where they are. Entries are held as persistent indexes: one that was
// removed meanwhile ("Clear List", a double-click, a filter) reads as none, never as a stale one.
class ListDrag {
public:
    // Screen rows (pixels from the top edge of the screen) outside which an exchange brings the
    // neighbouring entry into view: above 305 the one before, from 365 on the one after.
    static constexpr int ScrollUpBelowY = 305;
    static constexpr int ScrollDownFromY = 365;

    // windowPointer: the main window's pointer, which moves over the list set to the default.
    ListDrag(FileListView& list, WindowPointer& windowPointer);

    // The handlers of the list's press, item click, move (viewport coordinates) and release.
    void MouseDown();
    void ItemClick();
    void MouseMove(const QPoint& point);
    void MouseUp();

    bool mouseButtonDown() const { return MouseButtonDown; }
    // The entry of the latest item click or exchange; nullptr when none or no longer listed.
    QTreeWidgetItem* draggedItem() const;

private:
    QTreeWidgetItem* entryOf(const QPersistentModelIndex& index) const;
    QPersistentModelIndex indexOf(QTreeWidgetItem* entry) const;
    void exchangeAndScroll(QTreeWidgetItem& dragged, QTreeWidgetItem& underMouse);
    void selectWithoutScrolling(QTreeWidgetItem& entry);

    FileListView& list_;
    WindowPointer& windowPointer_;
    // The entry under the pointer during one move with the button down; none between moves.
    QPersistentModelIndex ItemUnderMouse;
    bool MouseButtonDown = false;
    QPersistentModelIndex DraggedItem;
};
