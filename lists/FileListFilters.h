#pragma once

#include <QString>

class FileListView;

// The tests over the FileList's texts: the duplicate test and the two name filters.

// True when some entry's text equals the text exactly (case-sensitive, no trimming).
bool IsInList(const FileListView& list, const QString& text);

// The name filters: every entry whose text contains (or does not contain) the text, case ignored,
// is removed. The window handles its events before each entry is tested, so other commands may
// change the list meanwhile: the filter remembers the matching entries themselves, removes only
// those still listed and still matching, and never an entry it did not find matching. A failure
// (an entry read past the list's end) is thrown before anything is removed. Both return false when
// they stopped because the program is closing; nothing is removed then.
bool RemoveEntriesContaining(FileListView& list, const QString& text);
bool RemoveEntriesNotContaining(FileListView& list, const QString& text);
