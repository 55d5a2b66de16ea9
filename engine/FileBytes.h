#pragma once

#include <QByteArray>
#include <QString>

// Reading files as bytes with POSIX calls. Only regular files are opened (a FIFO, device, socket
// or folder never is, so nothing can hang on one); a failure is thrown as Failure naming the
// path and the system's reason.
namespace textio {

// The path as the system takes it. A path that holds a NUL character or a lone surrogate gives
// the empty name, which names no file: the system would end the name at the NUL, and a lone
// surrogate would be encoded as U+FFFD; either way another file would be reached.
QByteArray systemPath(const QString& path);

// The file's whole content, read with as few read() calls as its size allows.
QByteArray readRegularFile(const QString& path);

// The file's first bytes (up to `count`) and its size.
struct FileHead {
    QByteArray bytes;
    qint64 size = 0;
};
FileHead readFileHead(const QString& path, int count);

// `Cannot read "path": reason` and `Cannot write "path": reason`.
QString cannotReadText(const QString& path, int error);
QString cannotWriteText(const QString& path, int error);
// The system's description of an errno value.
QString systemReason(int error);

}  // namespace textio
