#include "FolderListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "FileBytes.h"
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

// The name as text; false when its bytes do not come back from the text, so it cannot be named.
bool decodeName(const char* raw, QString& name) {
    const QByteArray bytes = QByteArray::fromRawData(raw, qsizetype(std::strlen(raw)));
    name = QFile::decodeName(bytes);
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; });
    return ascii || QFile::encodeName(name) == bytes;
}

bool wanted(EntryKinds kinds, const FolderEntry& item) {
    return kinds == EntryKinds::All || (kinds == EntryKinds::Folders ? item.isFolder : item.isFile);
}

// False when the directory's own type already rules the entry out, so it is not even looked at.
bool mayBe(EntryKinds kinds, unsigned char type) {
    return kinds == EntryKinds::All || type == DT_LNK || type == DT_UNKNOWN ||
           type == (kinds == EntryKinds::Folders ? DT_DIR : DT_REG);
}

// What an entry is. The directory's own type saves a stat for the files and folders that are no
// links; a folder is looked at all the same, since its identity tells a link's loop.
void describe(int dirFd, const dirent& entry, FolderEntry& item) {
    if (entry.d_type == DT_REG) {
        item.isFile = true;
        return;
    }
    if (entry.d_type != DT_DIR && entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) {
        return;  // a pipe, socket or device: neither
    }
    struct stat info {};
    if (fstatat(dirFd, entry.d_name, &info, 0) != 0) {
        return;  // a link that leads nowhere, or a folder that may be listed but not searched
    }
    if (S_ISDIR(info.st_mode)) {
        item.isFolder = true;
        item.identity = {static_cast<unsigned long long>(info.st_dev),
                         static_cast<unsigned long long>(info.st_ino)};
    } else if (S_ISREG(info.st_mode)) {
        item.isFile = true;
    }
}

// Names in the order a reader expects: letter case aside, then exactly.
bool byName(const FolderEntry& a, const FolderEntry& b) {
    const int folded = a.name.compare(b.name, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a.name < b.name;
}

}  // namespace

FolderListing ListFolderOnDisk(const QString& folder, EntryKinds kinds) {
    FolderListing listing;
    const QByteArray base = textio::systemPath(WithTrailingSeparator(folder));
    DIR* dir = base.isEmpty() ? nullptr : opendir(base.constData());
    if (!dir) {
        setFailure(listing, base.isEmpty() ? ENOENT : errno);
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
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0 ||
            !mayBe(kinds, entry->d_type)) {
            continue;
        }
        FolderEntry item;
        describe(dirfd(dir), *entry, item);
        if (wanted(kinds, item) && decodeName(entry->d_name, item.name)) {
            listing.entries.append(std::move(item));
        }
    }
    closedir(dir);
    std::sort(listing.entries.begin(), listing.entries.end(), byName);
    return listing;
}

FolderListing ListFolder(const QString& folder, EntryKinds kinds) {
    if (!replacementLister) {
        return ListFolderOnDisk(folder, kinds);
    }
    FolderListing listing = replacementLister(folder);
    listing.entries.removeIf([kinds](const FolderEntry& item) { return !wanted(kinds, item); });
    return listing;
}

void setFolderLister(std::function<FolderListing(const QString&)> lister) {
    replacementLister = std::move(lister);
}

bool folderIdentity(const QString& folder, FolderIdentity& identity) {
    struct stat info {};
    const QByteArray name = textio::systemPath(folder);
    if (name.isEmpty() || stat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    identity = {static_cast<unsigned long long>(info.st_dev),
                static_cast<unsigned long long>(info.st_ino)};
    return true;
}
