#include "FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "Failure.h"

namespace textio {

namespace {

// Opens a regular file for reading. The file is tested before it is opened, and opened without
// blocking, so a FIFO put in its place between the two cannot hold the program up either.
int openRegular(const QString& path, struct stat& st) {
    const QByteArray name = systemPath(path);
    if (::stat(name.constData(), &st) != 0) {
        fail(cannotReadText(path, errno));
    }
    if (!S_ISREG(st.st_mode)) {
        fail(S_ISDIR(st.st_mode)
                 ? cannotReadText(path, EISDIR)
                 : QStringLiteral("Cannot read \"%1\": it is not a regular file").arg(path));
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        fail(cannotReadText(path, errno));
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = errno;
        ::close(fd);
        fail(S_ISREG(st.st_mode)
                 ? cannotReadText(path, error)
                 : QStringLiteral("Cannot read \"%1\": it is not a regular file").arg(path));
    }
    return fd;
}

// Reads until the buffer is full or the file ends; the count read.
qsizetype readFully(int fd, char* into, qsizetype size, const QString& path) {
    qsizetype got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into + got, static_cast<size_t>(size - got));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(cannotReadText(path, errno));
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    return got;
}

}  // namespace

QByteArray systemPath(const QString& path) {
    if (path.contains(QChar(0)) || !path.isValidUtf16()) {
        return QByteArray();
    }
    return QFile::encodeName(path);
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotReadText(const QString& path, int error) {
    return QStringLiteral("Cannot read \"%1\": %2").arg(path, systemReason(error));
}

QString cannotWriteText(const QString& path, int error) {
    return QStringLiteral("Cannot write \"%1\": %2").arg(path, systemReason(error));
}

FileReader::FileReader(const QString& path) : path_(path) {
    struct stat st;
    fd_ = openRegular(path, st);
    identity_ = FileIdentity::of(st);
}

FileReader::~FileReader() {
    ::close(fd_);
}

qsizetype FileReader::read(char* into, qsizetype size) {
    return readFully(fd_, into, size, path_);
}

void FileReader::rewind() {
    if (::lseek(fd_, 0, SEEK_SET) != 0) {
        fail(cannotReadText(path_, errno));
    }
}

QByteArray readRegularFile(const QString& path) {
    FileReader file(path);
    // One read for the size the file has now; a file that grows meanwhile is read to its end.
    QByteArray bytes(static_cast<qsizetype>(file.sizeAtOpen()), Qt::Uninitialized);
    const qsizetype got = file.read(bytes.data(), bytes.size());
    if (got < bytes.size()) {
        bytes.truncate(got);
        return bytes;
    }
    char more[16384];
    for (qsizetype n; (n = file.read(more, sizeof more)) > 0;) {
        bytes.append(more, n);
    }
    return bytes;
}

FileHead readFileHead(const QString& path, int count) {
    FileReader file(path);
    FileHead head;
    head.size = file.sizeAtOpen();
    head.bytes.resize(count);
    head.bytes.truncate(file.read(head.bytes.data(), count));
    return head;
}

}  // namespace textio
