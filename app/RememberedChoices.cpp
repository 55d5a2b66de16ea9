/*
 * Picks a starting folder, keeping the choice itself apart from the platform lookup so that it
 * works on whatever folders are passed in.
 */
#include "RememberedChoices.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "PathHelpers.h"

QString DesktopFolderFrom(const QString& desktop, const QString& home) {
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) {
        return WithTrailingSeparator(desktop);
    }
    // With no home either, the file system root is used.
    return WithTrailingSeparator(home.isEmpty() ? QDir::rootPath() : home);
}

QString GetDesktopFolder() {
    return DesktopFolderFrom(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                             QDir::homePath());
}
