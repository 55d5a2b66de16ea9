#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

class FileListView;
class QTreeWidgetItem;

// The FileList: the entries of the main window's list view, positions 1 to count. Every command
// that builds or edits the list goes through these operations. An entry is the list view's item;
// dragging exchanges the texts of two entries and moves no entry.
namespace FileList {
int count(const FileListView& list);
// The text at position i (1 to count); a position outside that range throws Failure.
QString entryText(const FileListView& list, int position);
void append(FileListView& list, const QString& text);
// Appends every text in order, as append does one by one, in one step of the list view.
void appendAll(FileListView& list, const QStringList& texts);
// Removes the entry at position i (1 to count); outside that range throws Failure.
void removeAt(FileListView& list, int position);
// Removes the entries at the given positions (ascending, each 1 to count, none twice) from the
// highest down; neighbouring positions go in one step, so the cost follows the removed entries,
// not the list. A position outside the range, or out of order, throws Failure before anything is
// removed.
void removePositions(FileListView& list, const QList<int>& ascendingPositions);
void clear(FileListView& list);

// The entry at position i (1 to count); outside that range throws Failure.
QTreeWidgetItem* entryAt(const FileListView& list, int position);
// The entry under a point of the list's viewport, or nullptr; a point outside the viewport, or
// over a row that the viewport's edge cuts off, has none, since those rows are out of sight.
QTreeWidgetItem* entryAtPoint(const FileListView& list, const QPoint& viewportPoint);
// The position (1 to count) of an entry, or 0 when it is not (or no longer) in the list.
int positionOf(const FileListView& list, const QTreeWidgetItem* entry);
void setEntryText(QTreeWidgetItem& entry, const QString& text);
// A number that no other entry of this program's life carries (never 0), so a command that lets
// events run meanwhile can recognise the entries it met without holding on to them.
quint64 entryId(const QTreeWidgetItem& entry);
// The selected entry, or nullptr when none is selected.
QTreeWidgetItem* selectedEntry(const FileListView& list);
void select(FileListView& list, QTreeWidgetItem* entry);
void scrollIntoView(FileListView& list, QTreeWidgetItem* entry);

// While a command walks the list position by position and lets the window handle events (a
// name filter), the order of the entries must stay as it is: a reorder could hand the walk
// an entry it has already met. Such commands hold an OrderLock; the drag code asks
// reorderAllowed() before it exchanges two entries.
class OrderLock {
public:
    explicit OrderLock(FileListView& list);
    ~OrderLock();
    OrderLock(const OrderLock&) = delete;
    OrderLock& operator=(const OrderLock&) = delete;

private:
    FileListView& list_;
};
bool reorderAllowed(const FileListView& list);
}  // namespace FileList
