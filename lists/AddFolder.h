#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class FileListView;

// Adding a whole folder tree to the file list: "Add All VCF File(s) In Folder" and dropped
// folders. The tree is walked first; its files are appended afterwards, folder by folder.

// The file system as the addition sees it: the folder walk, the file listing (existing files
// only) and the attribute word. Tests give their own to show how paths are formed at the root.
struct FolderSource {
    std::function<void(QStringList& folders, bool recurse)> walk;
    std::function<QStringList(const QString& folder, const QString& pattern)> listFiles;
    std::function<std::int32_t(const QString& path)> attributes;
};
const FolderSource& diskFolderSource();

// The rule for a file found inside a folder (never for a dropped file): name is the file's name,
// path its full path, as the listing gave them. The name must not begin with "~", and the
// attribute word must not be exactly 34 (hidden and archive, nothing else). Access rights do not
// count: the run passes over a file it cannot read.
bool AcceptsFoundFile(const QString& name, const QString& path,
                      const FolderSource& source = diskFolderSource());

// Where the failure of one folder's listing or one append goes; the addition goes on with the
// next name or folder either way. An empty sink drops the failure silently.
using AddFailureSink = std::function<void(const QString& description)>;

// Walks the tree of folder (as the chooser or the drop gave it) and appends, through
// NormalizePath, every accepted file matching pattern: the folder's own files first, then those
// of each deeper level. Stops at once when the program is closing; returns false then.
bool AddFolderTree(FileListView& list, const QString& folder, const QString& pattern,
                   const AddFailureSink& onFailure = {},
                   const FolderSource& source = diskFolderSource());
