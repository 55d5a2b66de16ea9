#include "FileListFilters.h"

#include <QList>
#include <QPersistentModelIndex>
#include <algorithm>

#include "Events.h"
#include "FileList.h"
#include "FileListView.h"

namespace {

// The name filters compare lower-cased texts with the platform's case mapping.
bool containsIgnoringCase(const QString& entryText, const QString& loweredText) {
    return entryText.toLower().contains(loweredText, Qt::CaseSensitive);
}

bool removeMatching(FileListView& list, const QString& text, bool removeWhenContained) {
    const QString lowered = text.toLower();
    const auto matches = [&](const QString& entryText) {
        return containsIgnoringCase(entryText, lowered) == removeWhenContained;
    };

    QList<QPersistentModelIndex> found;
    {
        // No reorder while the entries are tested one by one between events.
        FileList::OrderLock lock(list);
        const int n = FileList::count(list);
        for (int i = 1; i <= n; ++i) {
            if (!DoEvents()) {
                return false;
            }
            QTreeWidgetItem* entry = FileList::entryAt(list, i);
            if (matches(entry->text(0))) {
                found.append(QPersistentModelIndex(list.indexOfEntry(entry)));
            }
        }
    }

    // Entries removed meanwhile have invalid indexes now; an entry met twice (the list shrank
    // above it) is removed once. The rest go from the highest position down, so each removal
    // leaves the positions still to be removed as they are.
    QList<int> rows;
    for (const QPersistentModelIndex& index : found) {
        if (index.isValid() && matches(list.entryOfIndex(index)->text(0))) {
            rows.append(index.row());
        }
    }
    found.clear();  // persistent indexes would be updated at every removal
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows) {
        FileList::removeAt(list, row + 1);
    }
    return true;
}

}  // namespace

bool IsInList(const FileListView& list, const QString& text) {
    const int n = FileList::count(list);
    for (int i = 1; i <= n; ++i) {
        if (FileList::entryText(list, i) == text) {
            return true;
        }
    }
    return false;
}

bool RemoveEntriesContaining(FileListView& list, const QString& text) {
    return removeMatching(list, text, true);
}

bool RemoveEntriesNotContaining(FileListView& list, const QString& text) {
    return removeMatching(list, text, false);
}
