#include "FileListView.h"

#include <QHeaderView>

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
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    emit listDoubleClicked();
}
