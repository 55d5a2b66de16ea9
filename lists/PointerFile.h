#pragma once

#include <QCursor>
#include <QString>

// Loads a pointer image (.cur or .ico) beside the program. Only a regular file is read: a FIFO or
// device of that name would block the click that loads it, and a folder is no image. False when
// the file is missing, not a regular file or no image; the cursor is then left as it was.
bool loadPointerFile(const QString& path, QCursor& cursor);
