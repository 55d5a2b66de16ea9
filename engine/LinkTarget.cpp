#include "LinkTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "Failure.h"
#include "FileBytes.h"

namespace textio {

namespace {

QByteArray folderOfLink(const QByteArray& link) {
    const qsizetype slash = link.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : link.left(slash);
}

// Whether the system lets this process follow the link: not when it lies in a sticky folder that
// everyone may write to and belongs neither to this user nor to the folder's owner. Links are
// followed here by hand, so the system's guard has to be kept by hand too.
bool mayFollow(const QByteArray& link, const struct stat& linkStat) {
    struct stat folder;
    if (linkStat.st_uid == ::geteuid() || ::stat(folderOfLink(link).constData(), &folder) != 0) {
        return true;
    }
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || folder.st_uid == linkStat.st_uid;
}

}  // namespace

QByteArray linkTarget(const QByteArray& name, const QString& path) {
    QByteArray current = name;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (::lstat(current.constData(), &st) != 0) {
            if (errno != ENOENT) {
                fail(cannotWriteText(path, errno));
            }
            if (hop > 0) {
                fail(QStringLiteral("Cannot write \"%1\": it is a symbolic link to \"%2\", "
                                    "which does not exist")
                         .arg(path, QFile::decodeName(current)));
            }
            return current;
        }
        if (!S_ISLNK(st.st_mode)) {
            return current;
        }
        if (!mayFollow(current, st)) {
            fail(QStringLiteral("Cannot write \"%1\": it is a symbolic link that another user "
                                "made in a folder everyone may write to")
                     .arg(path));
        }
        QByteArray link(qMax<qsizetype>(st.st_size, 255) + 1, Qt::Uninitialized);
        const ssize_t n = ::readlink(current.constData(), link.data(), link.size());
        if (n < 0 || n >= link.size()) {
            fail(cannotWriteText(path, n < 0 ? errno : ENAMETOOLONG));
        }
        link.truncate(n);
        if (link.startsWith('/') || !current.contains('/')) {
            current = link;
        } else {
            current = current.left(current.lastIndexOf('/') + 1) + link;
        }
    }
    fail(cannotWriteText(path, ELOOP));
}

}  // namespace textio
