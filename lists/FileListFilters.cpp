#include "FileListFilters.h"

#include <QList>
#include <QSet>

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

    // The entries that matched, by their ids: entries may be removed or appended while the
    // window handles events, and a removed entry's id is never given to another.
    QSet<quint64> found;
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
                found.insert(FileList::entryId(*entry));
            }
        }
    }

    // Entries removed meanwhile are no longer met; an entry met twice (the list shrank above it)
    // is removed once. The rest go from the highest position down, so each removal leaves the
    // positions still to be removed as they are.
    QList<int> positions;
    const int now = FileList::count(list);
    for (int i = 1; i <= now; ++i) {
        const QTreeWidgetItem* entry = FileList::entryAt(list, i);
        if (found.contains(FileList::entryId(*entry)) && matches(entry->text(0))) {
            positions.append(i);
        }
    }
    FileList::removePositions(list, positions);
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
