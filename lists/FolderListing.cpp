#include "FolderListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "PathHelpers.h"

namespace {

std::function<FolderListing(const QString&)> replacementLister;

ListingFailure failureOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return ListingFailure::Permission;
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
        case ENAMETOOLONG:
            return ListingFailure::Missing;
        default:
            return ListingFailure::Other;
    }
}

void setFailure(FolderListing& listing, int error) {
    listing.failure = failureOf(error);
    listing.description = QString::fromLocal8Bit(std::strerror(error));
}

// Names in the order a reader expects: letter case aside, then exactly.
bool byName(const FolderEntry& a, const FolderEntry& b) {
    const int folded = a.name.compare(b.name, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a.name < b.name;
}

}  // namespace

FolderListing ListFolderOnDisk(const QString& folder) {
    FolderListing listing;
    const QByteArray base = QFile::encodeName(WithTrailingSeparator(folder));
    DIR* dir = opendir(base.constData());
    if (!dir) {
        setFailure(listing, errno);
        return listing;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir);
        if (!entry) {
            if (errno != 0) {
                setFailure(listing, errno);
            }
            break;
        }
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        FolderEntry item;
        item.name = QFile::decodeName(name);
        struct stat info {};
        if (stat((base + name).constData(), &info) == 0 && S_ISDIR(info.st_mode)) {
            item.isFolder = true;
            item.identity = {static_cast<unsigned long long>(info.st_dev),
                             static_cast<unsigned long long>(info.st_ino)};
        }
        listing.entries.append(item);
    }
    closedir(dir);
    std::sort(listing.entries.begin(), listing.entries.end(), byName);
    return listing;
}

FolderListing ListFolder(const QString& folder) {
    return replacementLister ? replacementLister(folder) : ListFolderOnDisk(folder);
}

void setFolderLister(std::function<FolderListing(const QString&)> lister) {
    replacementLister = std::move(lister);
}

bool folderIdentity(const QString& folder, FolderIdentity& identity) {
    struct stat info {};
    if (stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    identity = {static_cast<unsigned long long>(info.st_dev),
                static_cast<unsigned long long>(info.st_ino)};
    return true;
}
