#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "Failure.h"
#include "FileBytes.h"
#include "LinkTarget.h"

namespace textio {

namespace {

QByteArray folderOf(const QByteArray& name) {
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0) {
        return QByteArray(".");
    }
    return slash == 0 ? QByteArray("/") : name.left(slash);
}

// The target's extended attributes go with its content: its access list among them (a file
// shared with one more user stays shared) and the tags a desktop puts on files. An attribute
// the new file cannot take (one only the system sets, a file system without them) is passed over.
void copyAttributes(const QByteArray& from, int to) {
    QByteArray names(qMax<ssize_t>(::listxattr(from.constData(), nullptr, 0), 0), '\0');
    const ssize_t listed = ::listxattr(from.constData(), names.data(), names.size());
    if (listed <= 0) {
        return;
    }
    names.truncate(listed);
    for (const QByteArray& key : names.split('\0')) {
        QByteArray value(
            qMax<ssize_t>(::getxattr(from.constData(), key.constData(), nullptr, 0), 0), '\0');
        const ssize_t n = ::getxattr(from.constData(), key.constData(), value.data(), value.size());
        if (!key.isEmpty() && n >= 0) {
            [[maybe_unused]] const int ignored =
                ::fsetxattr(to, key.constData(), value.constData(), static_cast<size_t>(n), 0);
        }
    }
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void AtomicFile::failWrite(int error) const {
    fail(cannotWriteText(path_, error));
}

void AtomicFile::open(bool keepOld) {
    const QByteArray name = systemPath(path_);
    if (name.isEmpty()) {
        failWrite(ENOENT);  // no name, or one that would reach another file (systemPath)
    }
    target_ = linkTarget(name, path_);
    struct stat st;
    targetExists_ = ::stat(target_.constData(), &st) == 0;
    if (targetExists_) {
        if (!S_ISREG(st.st_mode)) {
            fail(S_ISDIR(st.st_mode)
                     ? cannotWriteText(path_, EISDIR)
                     : QStringLiteral("Cannot write \"%1\": it is not a regular file").arg(path_));
        }
        // A file its owner protected from writing stays protected, as an in-place write would.
        if (::faccessat(AT_FDCWD, target_.constData(), W_OK, AT_EACCESS) != 0) {
            failWrite(errno);
        }
        mode_ = st.st_mode & 07777;
        owner_ = st.st_uid;
        group_ = st.st_gid;
    } else {
        mode_ = newFileMode();
    }

    const QByteArray folder = folderOf(target_);
    const QByteArray targetName = target_.mid(target_.lastIndexOf('/') + 1);
    if (const int error = temp_.create(folder, targetName)) {
        if (error == EACCES) {
            // The file itself may allow writing; the new copy that replaces it needs the folder.
            fail(QStringLiteral("Cannot write \"%1\": its folder \"%2\" does not allow new files "
                                "to be made in it")
                     .arg(path_, QFile::decodeName(folder)));
        }
        failWrite(error);
    }

    if (keepOld && targetExists_) {
        const QByteArray old = readRegularFile(QFile::decodeName(target_));
        write(old.constData(), old.size());
    }
}

void AtomicFile::write(const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(temp_.fd(), data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            failWrite(errno);
        }
        if (n == 0) {
            fail(QStringLiteral("Cannot write \"%1\": the system took only part of the data")
                     .arg(path_));
        }
        data += n;
        size -= n;
    }
}

void AtomicFile::commit(bool sync) {
    const int fd = temp_.fd();
    if (targetExists_) {
        struct stat st;
        if (::fstat(fd, &st) == 0 && (st.st_uid != owner_ || st.st_gid != group_) &&
            ::fchown(fd, owner_, group_) != 0) {
            // Not allowed to give the file away: keep at least its group when we belong to it.
            [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), group_);
        }
        copyAttributes(target_, fd);  // after the owner, whose change would drop some of them
    }
    // After the owner, since a change of owner clears the set-id bits.
    if (::fchmod(fd, mode_) != 0) {
        failWrite(errno);
    }
    if (sync && ::fdatasync(fd) != 0) {
        failWrite(errno);
    }
    if (const int error = temp_.close()) {
        failWrite(error);
    }
    if (expected_.known) {
        struct stat st;
        if (::stat(target_.constData(), &st) != 0 || !(FileIdentity::of(st) == expected_)) {
            fail(QStringLiteral("\"%1\" was changed by another program while it was being "
                                "replaced; it was left as it was")
                     .arg(path_));
        }
    }
    if (const int error = temp_.renameOver(target_)) {
        failWrite(error);
    }
}

}  // namespace textio
