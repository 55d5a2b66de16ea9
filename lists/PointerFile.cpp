/*
 * Checks for a regular file before loadCursorFile may open the path.
 */
#include "PointerFile.h"

#include <QFileInfo>

#include "WindowPointer.h"

bool loadPointerFile(const QString& path, QCursor& cursor) {
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    return loadCursorFile(path, cursor);
}
