#include "FolderWalk.h"

// Placeholders until the folder walk is built.
QString BrowseForFolder(QWidget*, const QString&, const QString&) { return QString(); }
void GetSubDirectories2016(QStringList&, bool) {}
bool HasInvalidNameChars(const QString&) { return false; }
QStringList GetFilesInFolder(const QString&, const QString&) { return QStringList{QString()}; }
bool FileExistsApi(const QString&) { return false; }
