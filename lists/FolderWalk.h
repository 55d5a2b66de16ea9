#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The folder machinery: the folder chooser, the walk that extends a collection of folders by all
// their subfolders, the listing of a folder's files, and the test that a file can be opened.

// The chosen folder (no trailing separator, except the root), or the empty text on cancel.
QString BrowseForFolder(QWidget* owner, const QString& prompt, const QString& startFolder);

// Extends the collection in place, breadth first, level by level: every folder path added ends
// with a separator, and so does the caller's start folder. Below the caller's folders, the hidden
// system folders (names beginning with ".") are left out with everything in them; the caller's
// own folders are walked whatever their names. Folders that cannot be listed are dropped. Handles
// the window's events at each folder and stops early when the program is closing (see Events.h).
void GetSubDirectories2016(QStringList& folders, bool recurse);

// True when the name holds a character that no name of this file system can hold ("/", NUL).
bool HasInvalidNameChars(const QString& name);

// The names (not paths) of the folder's files that match the pattern, hidden files included,
// folders left out. Position 0 is always an empty text and the names stand at positions 1 to n,
// so with no file found the list is one empty text and a loop over 1 to the last does nothing.
QStringList GetFilesInFolder(const QString& folder, const QString& pattern);

// True when the path names an existing regular file (a link to one included), whatever its
// access rights; a folder, a pipe or a device gives false. Nothing is opened.
bool FileExistsApi(const QString& path);
