#include "ListDrag.h"

#include "Desktop.h"
#include "FileList.h"
#include "FileListView.h"
#include "WindowPointer.h"

ListDrag::ListDrag(FileListView& list, WindowPointer& windowPointer)
    : list_(list), windowPointer_(windowPointer) {}

QTreeWidgetItem* ListDrag::entryOf(const QPersistentModelIndex& index) const {
    return index.isValid() ? list_.entryOfIndex(index) : nullptr;
}

QPersistentModelIndex ListDrag::indexOf(QTreeWidgetItem* entry) const {
    return entry ? QPersistentModelIndex(list_.indexOfEntry(entry)) : QPersistentModelIndex();
}

QTreeWidgetItem* ListDrag::draggedItem() const {
    return entryOf(DraggedItem);
}

void ListDrag::MouseDown() {
    // Whichever button it is.
    MouseButtonDown = true;
}

void ListDrag::ItemClick() {
    // The drag pointer is read anew at each click; without a usable "drag.ico" the list keeps the
    // pointer it has.
    QCursor dragPointer;
    if (loadCursorFile(programFile(QStringLiteral("drag.ico")), dragPointer)) {
        list_.setCursor(dragPointer);
    }
    // Qt's own item drag stays off: the exchange below is the only way entries are dragged.
    list_.setDragEnabled(false);
    DraggedItem = indexOf(FileList::selectedEntry(list_));
}

void ListDrag::MouseMove(const QPoint& point) {
    // The pointer rule over the file list.
    if (!windowPointer_.isBusy()) {
        windowPointer_.set(WindowPointer::Default);
    }
    if (!MouseButtonDown) {
        return;
    }
    ItemUnderMouse = indexOf(FileList::entryAtPoint(list_, point));
    QTreeWidgetItem* dragged = draggedItem();
    QTreeWidgetItem* underMouse = entryOf(ItemUnderMouse);
    // While a name filter walks the list by position, the order stays as it is, so no entry is
    // met twice or skipped.
    if (dragged && underMouse && dragged->text(0) != underMouse->text(0) &&
        FileList::reorderAllowed(list_)) {
        exchangeAndScroll(*dragged, *underMouse);
    }
    ItemUnderMouse = QPersistentModelIndex();
}

void ListDrag::exchangeAndScroll(QTreeWidgetItem& dragged, QTreeWidgetItem& underMouse) {
    const QString draggedText = dragged.text(0);
    FileList::setEntryText(dragged, underMouse.text(0));
    FileList::setEntryText(underMouse, draggedText);
    selectWithoutScrolling(underMouse);
    DraggedItem = ItemUnderMouse;

    // The thresholds are screen rows, wherever the list lies on the screen.
    const int y = cursorScreenPos().y();
    const int k = FileList::positionOf(list_, &underMouse);
    if (y < ScrollUpBelowY) {
        if (k - 1 >= 1) {
            FileList::scrollIntoView(list_, FileList::entryAt(list_, k - 1));
        }
    } else if (y >= ScrollDownFromY) {
        if (k + 1 <= FileList::count(list_)) {
            FileList::scrollIntoView(list_, FileList::entryAt(list_, k + 1));
        }
    }
}

void ListDrag::selectWithoutScrolling(QTreeWidgetItem& entry) {
    // Qt scrolls a new current entry into view by itself; here only the rule above may scroll.
    const bool autoScroll = list_.hasAutoScroll();
    list_.setAutoScroll(false);
    FileList::select(list_, &entry);
    list_.setAutoScroll(autoScroll);
}

void ListDrag::MouseUp() {
    MouseButtonDown = false;
    list_.setCursor(Qt::ArrowCursor);
}
