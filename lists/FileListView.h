#pragma once

#include <QTreeWidget>

class FileListView;
namespace FileList {
class OrderLock;
bool reorderAllowed(const FileListView& list);
}  // namespace FileList

// The main window's list view `ListView1`: the FileList's entries, one column "File(s)",
// report view. Qt's own item drag is off; reordering and drops are the program's own.
class FileListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit FileListView(QWidget* parent = nullptr);

    // The model index of an entry and back, so that a command can hold on to entries with
    // QPersistentModelIndex while other commands remove entries under it.
    QModelIndex indexOfEntry(QTreeWidgetItem* entry) const { return indexFromItem(entry); }
    QTreeWidgetItem* entryOfIndex(const QModelIndex& index) const { return itemFromIndex(index); }

signals:
    // A double-click of the left button anywhere on the list, on an entry or not.
    void listDoubleClicked();
    // The press, every move (also without a button, in viewport coordinates) and the release of
    // any mouse button over the list; a press on an entry emits itemPressed after mouseDown.
    void mouseDown();
    void mouseMoved(QPoint point);
    void mouseUp();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Files and folders dropped from the file manager; the work is in FileDrops.h.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class FileList::OrderLock;
    friend bool FileList::reorderAllowed(const FileListView& list);
    int orderLocks_ = 0;
};
