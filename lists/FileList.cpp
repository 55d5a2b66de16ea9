#include "FileList.h"

#include <algorithm>

#include "Failure.h"
#include "FileListView.h"

namespace FileList {

namespace {

constexpr int EntryType = QTreeWidgetItem::UserType + 1;

class Entry : public QTreeWidgetItem {
public:
    explicit Entry(const QString& text) : QTreeWidgetItem(QStringList{text}, EntryType) {}
    const quint64 id = ++lastId;
    // Set by removePositions just before it gathers the entries that leave behind the others.
    bool leaving = false;

    // The list is never sorted by its texts; the one sort is removePositions' gathering, in
    // which the entries that stay go before those that leave, each group in its own order.
    bool operator<(const QTreeWidgetItem& other) const override {
        return !leaving && other.type() == EntryType && static_cast<const Entry&>(other).leaving;
    }

private:
    static inline quint64 lastId = 0;
};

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
    list.addTopLevelItem(new Entry(text));
}

void appendAll(FileListView& list, const QStringList& texts) {
    QList<QTreeWidgetItem*> entries;
    entries.reserve(texts.size());
    for (const QString& text : texts) {
        entries.append(new Entry(text));
    }
    list.addTopLevelItems(entries);
}

void removeAt(FileListView& list, int position) {
    checkPosition(list, position);
    delete list.takeTopLevelItem(position - 1);
}

namespace {

// Moves the entries at the positions behind all others, each group keeping its order; false,
// with nothing moved, when the list holds an item that is not one of its entries or Qt did not
// sort (it refuses in the middle of a change of its model).
bool gatherBehind(FileListView& list, const QList<int>& ascendingPositions) {
    const int n = count(list);
    for (int i = 0; i < n; ++i) {
        if (list.topLevelItem(i)->type() != EntryType) {
            return false;
        }
    }
    for (int position : ascendingPositions) {
        static_cast<Entry*>(list.topLevelItem(position - 1))->leaving = true;
    }
    list.invisibleRootItem()->sortChildren(0, Qt::AscendingOrder);
    const int firstLeaving = n - int(ascendingPositions.size());
    bool gathered = true;
    for (int i = firstLeaving; i < n; ++i) {
        gathered = gathered && static_cast<Entry*>(list.topLevelItem(i))->leaving;
    }
    if (!gathered) {
        for (int position : ascendingPositions) {
            static_cast<Entry*>(list.topLevelItem(position - 1))->leaving = false;
        }
    }
    return gathered;
}

// The entry that removing the positions one by one from the highest down leaves current when the
// current entry is among them: the first one behind it that stays, else the last one before it.
// Qt picks the neighbours of the removed rows, which after gathering are the list's last entries.
QTreeWidgetItem* successorOfCurrent(const FileListView& list,
                                    const QList<int>& ascendingPositions) {
    const auto leaves = [&](int position) {
        return std::binary_search(ascendingPositions.begin(), ascendingPositions.end(), position);
    };
    const int current = positionOf(list, list.currentItem());
    if (current == 0 || !leaves(current)) {
        return nullptr;
    }
    for (int position = current + 1; position <= count(list); ++position) {
        if (!leaves(position)) {
            return entryAt(list, position);
        }
    }
    for (int position = current - 1; position >= 1; --position) {
        if (!leaves(position)) {
            return entryAt(list, position);
        }
    }
    return nullptr;
}

}  // namespace

void removePositions(FileListView& list, const QList<int>& ascendingPositions) {
    for (qsizetype k = 0; k < ascendingPositions.size(); ++k) {
        checkPosition(list, ascendingPositions[k]);
        if (k > 0 && ascendingPositions[k] <= ascendingPositions[k - 1]) {
            fail(QStringLiteral("The positions to remove are not in ascending order"));
        }
    }
    const qsizetype leaving = ascendingPositions.size();
    if (leaving == 0) {
        return;
    }
    // Each removal costs Qt a walk over its list of entries behind the removed one and over the
    // model indexes it keeps up to date. One run of neighbours goes at once; scattered entries
    // are first gathered behind the others by a stable sort, which keeps the model indexes that
    // Qt and the drag hold (selection, dragged entry) on their entries, and then go at once.
    // Either way Qt deletes the run from its last entry up. A current entry that leaves hands the
    // selection on first, as removing one by one would.
    select(list, successorOfCurrent(list, ascendingPositions));
    const int first = ascendingPositions.first();
    if (ascendingPositions.last() - first + 1 == leaving) {
        list.model()->removeRows(first - 1, int(leaving));
    } else if (gatherBehind(list, ascendingPositions)) {
        list.model()->removeRows(count(list) - int(leaving), int(leaving));
    } else {
        for (qsizetype k = leaving - 1; k >= 0; --k) {
            removeAt(list, ascendingPositions[k]);
        }
    }
}

void clear(FileListView& list) {
    list.clear();
}

QTreeWidgetItem* entryAt(const FileListView& list, int position) {
    checkPosition(list, position);
    return list.topLevelItem(position - 1);
}

QTreeWidgetItem* entryAtPoint(const FileListView& list, const QPoint& viewportPoint) {
    // Qt answers for points beyond the viewport too, with the rows scrolled out of sight there.
    // A row that the edge cuts off counts as out of sight: the scroll after an exchange with it
    // brings two rows in, and the drag would pass over one of them.
    const QRect inSight = list.viewport()->rect();
    if (!inSight.contains(viewportPoint)) {
        return nullptr;
    }
    QTreeWidgetItem* entry = list.itemAt(viewportPoint);
    // Only the height counts: the column may be wider than the list and scrolled sideways.
    const QRect row = entry ? list.visualItemRect(entry) : QRect();
    if (entry && (row.top() < inSight.top() || row.bottom() > inSight.bottom())) {
        return nullptr;
    }
    return entry;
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

quint64 entryId(const QTreeWidgetItem& entry) {
    return entry.type() == EntryType ? static_cast<const Entry&>(entry).id : 0;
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
