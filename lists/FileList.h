#pragma once

#include <QString>

class FileListView;
class QTreeWidgetItem;

// The FileList: the entries of the main window's list view, positions 1 to count. Every command
// that builds or edits the list goes through these operations.
namespace FileList {
int count(const FileListView& list);
// The text at position i (1 to count); a position outside that range throws Failure.
QString entryText(const FileListView& list, int position);
void append(FileListView& list, const QString& text);
// Removes the entry at position i (1 to count); outside that range throws Failure.
void removeAt(FileListView& list, int position);
void clear(FileListView& list);
}  // namespace FileList
