#pragma once

#include <QString>
#include <QStringList>

#include "Dialogs.h"

class FileListView;

// Adding the files picked in the file chooser, and the paths named in list files.

// The chooser of "Add VCF File(s)" and of "Load List Of Files From File": title, filter, several
// files at once, no start folder.
FileChooserRequest AddFilesChooserRequest();
FileChooserRequest LoadListsChooserRequest();

// The chooser's name buffer, in characters; a longer result is a selection that does not fit.
constexpr qsizetype ChooserNameBufferSize = 1048576;
bool FitsChooserNameBuffer(const QString& chooserResult);

// The two-line answer of "Add VCF File(s)" to a selection that does not fit the name buffer.
QString TooManyFilesMessage();

// The chooser's result as paths: one part is the chosen path itself, unchanged; several parts are
// the folder and the names, each joined as folder, separator, name through NormalizePath. An
// empty result gives no path.
QStringList ChosenPaths(const QString& chooserResult);

// Appends the entries of one list file: every line that holds more than spaces, unchanged.
// A missing file gives "File not found"; a file that cannot be read throws Failure, keeping the
// entries appended before it.
void LoadListFromFile(FileListView& list, const QString& path);
