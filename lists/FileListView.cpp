#include "FileListView.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "FileDrops.h"

FileListView::FileListView(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    // The one column exists from the start so entries always have a text; the start-up gives it
    // its caption "File(s)" and its width.
    setColumnCount(1);
    setHeaderLabels({QString()});
    header()->setStretchLastSection(false);
    setHeaderHidden(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Moves without a button come too: the pointer rule applies over the list.
    viewport()->setMouseTracking(true);
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    // The right and middle buttons are for other gestures; only a left double-click removes.
    if (event->button() == Qt::LeftButton) {
        emit listDoubleClicked();
    }
}

void FileListView::mousePressEvent(QMouseEvent* event) {
    emit mouseDown();
    QTreeWidget::mousePressEvent(event);  // selects the entry, then emits itemPressed
}

void FileListView::mouseMoveEvent(QMouseEvent* event) {
    // With a button held, Qt would move the selection to the entry under the pointer; the drag
    // (ListDrag.h) decides the selection instead.
    if (event->buttons() == Qt::NoButton) {
        QTreeWidget::mouseMoveEvent(event);
    }
    emit mouseMoved(event->position().toPoint());
}

void FileListView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    emit mouseUp();
}

void FileListView::dragEnterEvent(QDragEnterEvent* event) {
    ListView1_OLEDragOver(*event);
}
void FileListView::dragMoveEvent(QDragMoveEvent* event) {
    ListView1_OLEDragOver(*event);
}
void FileListView::dropEvent(QDropEvent* event) {
    ListView1_OLEDragDrop(*this, *event);
}
