#include "FileList.h"

#include "Failure.h"
#include "FileListView.h"

namespace FileList {

int count(const FileListView& list) { return list.topLevelItemCount(); }

QString entryText(const FileListView& list, int position) {
    if (position < 1 || position > count(list)) {
        fail(QStringLiteral("Index out of bounds: the file list has no entry %1").arg(position));
    }
    return list.topLevelItem(position - 1)->text(0);
}

void append(FileListView& list, const QString& text) {
    auto* item = new QTreeWidgetItem(QStringList{text});
    list.addTopLevelItem(item);
}

void removeAt(FileListView& list, int position) {
    if (position < 1 || position > count(list)) {
        fail(QStringLiteral("Index out of bounds: the file list has no entry %1").arg(position));
    }
    delete list.takeTopLevelItem(position - 1);
}

void clear(FileListView& list) { list.clear(); }

}  // namespace FileList
