#pragma once

#include <QByteArray>
#include <QString>

#include "FileIdentity.h"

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

// A regular file open for reading, read piece by piece from its start. Throws Failure.
class FileReader {
public:
    explicit FileReader(const QString& path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Fills `into` up to `size` bytes unless the file ends first; the count read, 0 at the end.
    qsizetype read(char* into, qsizetype size);
    // Back to the file's first byte.
    void rewind();
    // What the file was when it was opened, before any byte was read.
    const FileIdentity& identity() const { return identity_; }
    qint64 sizeAtOpen() const { return identity_.size; }

private:
    QString path_;
    int fd_;
    FileIdentity identity_;
};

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
