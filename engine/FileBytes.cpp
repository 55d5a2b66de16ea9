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

class FdCloser {
public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() { ::close(fd_); }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

private:
    int fd_;
};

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

QByteArray readRegularFile(const QString& path) {
    struct stat st;
    const int fd = openRegular(path, st);
    const FdCloser closer(fd);
    // One read for the size the file has now; a file that grows meanwhile is read to its end.
    QByteArray bytes(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    const qsizetype got = readFully(fd, bytes.data(), bytes.size(), path);
    if (got < bytes.size()) {
        bytes.truncate(got);
        return bytes;
    }
    char more[16384];
    for (qsizetype n; (n = readFully(fd, more, sizeof more, path)) > 0;) {
        bytes.append(more, n);
    }
    return bytes;
}

FileHead readFileHead(const QString& path, int count) {
    struct stat st;
    const int fd = openRegular(path, st);
    const FdCloser closer(fd);
    FileHead head;
    head.size = st.st_size;
    head.bytes.resize(count);
    head.bytes.truncate(readFully(fd, head.bytes.data(), count, path));
    return head;
}

}  // namespace textio
