/*
 * Builds a file beside its target, so that the target's name shows either the old content or the
 * complete new one. The calls go in order: create() opens the file, close() first names it if it
 * has no name, and renameOver() moves it onto the target. A non-empty name_ means a directory
 * entry that the destructor must unlink; an unnamed file vanishes with its descriptor.
 */
#include "TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>

namespace textio {

namespace {

bool unnamedAllowed = true;

// Links an unnamed file's descriptor to a name. /proc lets every user do it; without /proc the
// descriptor itself is linked, which the system allows only to users who may search any folder.
int linkDescriptor(int fd, const QByteArray& name) {
    const QByteArray own = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, own.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    if (errno != ENOENT) {
        return errno;
    }
    return ::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

QByteArray randomSuffix() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, Qt::Uninitialized);
    for (char& c : suffix) {
        // sizeof counts the closing NUL: 63 less 1 gives indexes 0 to 61.
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    }
    return suffix;
}

}  // namespace

void setUnnamedTemporaryFiles(bool allowed) {
    unnamedAllowed = allowed;
}

TemporaryFile::~TemporaryFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    if (!name_.isEmpty()) {
        ::unlink(name_.constData());
    }
}

int TemporaryFile::create(const QByteArray& folder, const QByteArray& targetName) {
    // The longest name kept makes 1 + 200 + 1 + 6 = 208 bytes, below the usual limit of 255.
    prefix_ = folder + (folder.endsWith('/') ? "" : "/") + '.' +
              (targetName.size() <= 200 ? targetName : QByteArray("quorvane")) + '.';
    if (unnamedAllowed) {
        fd_ = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            return 0;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return errno;  // the file system has unnamed files, but not for us here
        }
    }
    QByteArray pattern = prefix_ + "XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        return errno;
    }
    // Set only after success, so the destructor cannot unlink a name that was not created here.
    name_ = pattern;
    return 0;
}

int TemporaryFile::giveName() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = prefix_ + randomSuffix();
        const int error = linkDescriptor(fd_, name);
        if (error == 0) {
            name_ = name;
        }
        // Only a taken name earns another try; success leaves here too, as 0.
        if (error != EEXIST) {
            return error;
        }
    }
    return EEXIST;
}

int TemporaryFile::close() {
    if (name_.isEmpty()) {
        if (const int error = giveName()) {
            return error;
        }
    }
    const int fd = fd_;
    // Cleared even if closing fails: the number may soon belong to another file, which the
    // destructor would close.
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
}

int TemporaryFile::renameOver(const QByteArray& target) {
    if (::rename(name_.constData(), target.constData()) != 0) {
        return errno;
    }
    // The temporary name no longer exists, so nothing is left to unlink.
    name_.clear();
    return 0;
}

}  // namespace textio
