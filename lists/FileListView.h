#pragma once

#include <QTreeWidget>

// The main window's list view `ListView1`: the FileList's entries, one column "File(s)",
// report view. Qt's own item drag is off; reordering and drops are the program's own.
class FileListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit FileListView(QWidget* parent = nullptr);
};
