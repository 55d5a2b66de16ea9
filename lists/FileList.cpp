#include "FileList.h"

#include "Failure.h"
#include "FileListView.h"

namespace FileList {

namespace {
void checkPosition(const FileListView& list, int position) {
    if (position < 1 || position > count(list)) {
        fail(QStringLiteral("Index out of bounds: the file list has no entry %1").arg(position));
    }
}
}  // namespace

int count(const FileListView& list) {
    return list.topLevelItemCount();
}

QString entryText(const FileListView& list, int position) {
    return entryAt(list, position)->text(0);
}

void append(FileListView& list, const QString& text) {
    auto* item = new QTreeWidgetItem(QStringList{text});
    list.addTopLevelItem(item);
}

void removeAt(FileListView& list, int position) {
    checkPosition(list, position);
    delete list.takeTopLevelItem(position - 1);
}

void clear(FileListView& list) {
    list.clear();
}

QTreeWidgetItem* entryAt(const FileListView& list, int position) {
    checkPosition(list, position);
    return list.topLevelItem(position - 1);
}

QTreeWidgetItem* entryAtPoint(const FileListView& list, const QPoint& viewportPoint) {
    return list.itemAt(viewportPoint);
}

int positionOf(const FileListView& list, const QTreeWidgetItem* entry) {
    if (!entry) {
        return 0;
    }
    return list.indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(entry)) + 1;
}

void setEntryText(QTreeWidgetItem& entry, const QString& text) {
    entry.setText(0, text);
}

QTreeWidgetItem* selectedEntry(const FileListView& list) {
    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void select(FileListView& list, QTreeWidgetItem* entry) {
    if (entry) {
        list.setCurrentItem(entry);
    }
}

void scrollIntoView(FileListView& list, QTreeWidgetItem* entry) {
    if (entry) {
        list.scrollToItem(entry);
    }
}

OrderLock::OrderLock(FileListView& list) : list_(list) {
    list_.orderLocks_ += 1;
}
OrderLock::~OrderLock() {
    list_.orderLocks_ -= 1;
}

bool reorderAllowed(const FileListView& list) {
    return list.orderLocks_ == 0;
}

}  // namespace FileList
