#include "FileListView.h"

#include <QHeaderView>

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
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    emit listDoubleClicked();
}

void FileListView::dragEnterEvent(QDragEnterEvent* event) {
    AnswerFileDrag(*event);
}
void FileListView::dragMoveEvent(QDragMoveEvent* event) {
    AnswerFileDrag(*event);
}
void FileListView::dropEvent(QDropEvent* event) {
    TakeFileDrop(*this, *event);
}
