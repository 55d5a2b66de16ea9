#include "RememberedChoices.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString withSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

}  // namespace

QString DesktopFolderFrom(const QString& desktop, const QString& home) {
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) {
        return withSeparator(desktop);
    }
    return withSeparator(home.isEmpty() ? QDir::rootPath() : home);
}

QString GetDesktopFolder() {
    return DesktopFolderFrom(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                             QDir::homePath());
}
