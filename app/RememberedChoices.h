#pragma once

#include <QString>

// The default of the output folder: the desktop folder with a trailing separator, or, where
// there is no desktop folder, the home folder with one. Worked out anew at every start.
QString GetDesktopFolder();

// The same rule over the folders given: desktop when it names an existing folder, else home.
QString DesktopFolderFrom(const QString& desktop, const QString& home);
