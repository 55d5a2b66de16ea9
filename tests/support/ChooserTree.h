#pragma once

#include <QString>
#include <QStringList>

class FolderChooserDialog;

// The names of the subfolders that the chooser's tree shows below a folder, in the tree's order,
// once the folder has loaded in the background (at most ten seconds).
QStringList FoldersShownBelow(FolderChooserDialog& chooser, const QString& folder);
