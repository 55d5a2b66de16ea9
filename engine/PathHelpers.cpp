/*
 * Answers questions about paths in two ways: from the text alone, for either separator style, and
 * by asking the file system. GetFolderPart and FileNamePart split at the same last separator, so
 * their results joined give the path back. The file system queries report failure as false or -1
 * instead of throwing, and they look through symlinks to judge what a path leads to.
 */
#include "PathHelpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "FileBytes.h"

namespace {

// A path the system cannot take becomes the empty name, on which stat fails, so it counts as
// missing.
QByteArray systemName(const QString& path) {
    return textio::systemPath(path);
}

// The pair rule: each pair of separators, left to right without overlap, becomes one.
void appendWithPairsCollapsed(QString& out, QStringView text, QChar separator) {
    // A run of three is one pair and one left over, so it becomes two; a run of four also becomes
    // two.
    for (qsizetype i = 0; i < text.size(); ++i) {
        out.append(text[i]);
        if (text[i] == separator && i + 1 < text.size() && text[i + 1] == separator) {
            ++i;
        }
    }
}

}  // namespace

QChar pathSeparator(PathStyle style) {
    return style == PathStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

bool PathExists(const QString& path) {
    struct stat st;
    return !path.isEmpty() && ::stat(systemName(path).constData(), &st) == 0;
}

bool FolderExists(const QString& path) {
    const std::int32_t attributes = FileAttributes(path);
    // -1 has every bit set, so without the first test a missing path would pass for a folder.
    return attributes != -1 && (attributes & FileAttribute::Directory) != 0;
}

QString GetFolderPart(const QString& path, PathStyle style) {
    const qsizetype last = path.lastIndexOf(pathSeparator(style));
    return last < 0 ? QString() : path.left(last + 1);
}

QString WithTrailingSeparator(const QString& path, PathStyle style) {
    const QChar separator = pathSeparator(style);
    return path.endsWith(separator) ? path : path + separator;
}

// With no separator lastIndexOf gives -1, so mid starts at 0 and returns the whole path.
QString FileNamePart(const QString& path, PathStyle style) {
    return path.mid(path.lastIndexOf(pathSeparator(style)) + 1);
}

QString NormalizePath(const QString& path, PathStyle style) {
    const QChar separator = pathSeparator(style);
    if (style == PathStyle::Posix && !path.contains(QStringView(u"//"))) {
        return path;  // nothing to collapse: the common case of a folder's many files
    }
    QString out;
    // One more than the path, since a single leading backslash comes out as two.
    out.reserve(path.size() + 1);
    qsizetype rest = 0;
    if (path.startsWith(separator)) {
        // The leading run is taken whole, outside the pair rule: in Posix style "///a//b" becomes
        // "/a/b".
        while (rest < path.size() && path[rest] == separator) {
            ++rest;
        }
        out.append(separator);
        if (style == PathStyle::Windows) {
            out.append(separator);  // the network-share prefix
        }
    }
    appendWithPairsCollapsed(out, QStringView(path).mid(rest), separator);
    return out;
}

std::int32_t FileAttributes(const QString& path) {
    if (path.isEmpty()) {
        return -1;
    }
    const QByteArray name = systemName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0) {
        return -1;
    }
    std::int32_t attributes = 0;
    // A link that leads nowhere keeps its own status in st, so it gets ReparsePoint but neither a
    // type nor ReadOnly.
    if (S_ISLNK(st.st_mode)) {
        attributes |= FileAttribute::ReparsePoint;
        struct stat target;
        if (::stat(name.constData(), &target) == 0) {
            st = target;  // what the link leads to decides the rest
        }
    }
    if (S_ISDIR(st.st_mode)) {
        attributes |= FileAttribute::Directory;
    }
    if (S_ISREG(st.st_mode)) {
        attributes |= FileAttribute::Archive;
    }
    if (!S_ISLNK(st.st_mode) && (st.st_mode & S_IWUSR) == 0) {
        attributes |= FileAttribute::ReadOnly;
    }
    // A trailing slash would leave an empty name part: "/home/.cache/" has to be judged as
    // ".cache".
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/'))) {
        trimmed.chop(1);
    }
    if (IsHiddenName(FileNamePart(trimmed, PathStyle::Posix))) {
        attributes |= FileAttribute::Hidden;
        if (attributes & FileAttribute::Directory) {
            attributes |= FileAttribute::System;
        }
    }
    return attributes;
}

bool IsHiddenName(const QString& name) {
    return name.startsWith(QLatin1Char('.')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

std::int32_t FileSize2(const QString& path) {
    if (path.isEmpty()) {
        return -1;
    }
    const QByteArray name = systemName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return -1;  // never open what is not a regular file
    }
    // Opening shows that the file can be read; one that cannot gives -1 even though stat knows its
    // size.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return -1;
    }
    // Fills st again from the descriptor, so type and size belong to the file actually opened.
    const bool known = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!known) {
        return -1;
    }
    // Sizes beyond the signed 32-bit range stay at its top: the low 32 bits alone would make
    // some large files look empty, and the run passes over files that are not above zero.
    return static_cast<std::int32_t>(std::min<off_t>(st.st_size, INT32_MAX));
}
