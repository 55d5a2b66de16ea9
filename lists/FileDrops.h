#pragma once

#include <QDropEvent>
#include <QStringList>
#include <Qt>

class FileListView;
class QMimeData;

// Files and folders dropped from the file manager onto the file list. Nothing here shows a box of
// its own or lets a failure out: a drag can bring anything.

// The local file paths a drag carries, in the drag source's order; empty when it carries none.
// A path whose bytes are not valid UTF-8 cannot be named as text and is left out.
QStringList DroppedPaths(const QMimeData* data);

// The action the list takes for a drag: a copy (or a link) whenever the source offers one, so
// the source never deletes what it dragged; Qt::IgnoreAction refuses the drag.
Qt::DropAction DropActionFor(const QMimeData* data, Qt::DropActions offered);

// Each dropped item in order: a folder adds its whole tree with every extension, anything else
// is appended exactly as dropped. The extension test follows. No busy pointer is set.
void DropOnFileList(FileListView& list, const QStringList& paths);

// The drag handlers of the main window's list ListView1: the drag-over answers a drag that
// enters or moves over the list (refused when it carries no local files); the drop takes the
// items and handles them once the event loop turns, so the file manager is not kept waiting on
// the walk or the question.
void ListView1_OLEDragOver(QDropEvent& event);
void ListView1_OLEDragDrop(FileListView& list, QDropEvent& event);
