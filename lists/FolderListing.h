#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <functional>

// One folder's entries, as the folder walk and the file listing read them. The listing can be
// replaced, so tests can make a folder fail the way a folder of another user's does.

enum class ListingFailure {
    None,
    Permission,  // the folder may not be read
    Missing,     // the path names no folder (gone, not a folder, a link that leads nowhere)
    Other,       // any other failure of the file system
};

// Which folder an entry really is, so that a link back to a folder already walked is seen.
struct FolderIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};
inline size_t qHash(const FolderIdentity& identity, size_t seed = 0) noexcept {
    return qHashMulti(seed, identity.device, identity.inode);
}

struct FolderEntry {
    QString name;
    bool isFolder = false;  // a folder, or a link to one
    FolderIdentity identity;
};

struct FolderListing {
    QList<FolderEntry> entries;  // by name, letter case aside; "." and ".." left out
    ListingFailure failure = ListingFailure::None;
    QString description;  // the system's words for the failure
};

// The entries of a folder (its path with or without a trailing separator). Entries read before a
// failure stay in the listing. Never throws.
FolderListing ListFolder(const QString& folder);
// The file system's own listing, whatever replacement is installed.
FolderListing ListFolderOnDisk(const QString& folder);
void setFolderLister(std::function<FolderListing(const QString&)> lister);  // empty: the disk's

// The identity of an existing folder (links followed); false when there is none.
bool folderIdentity(const QString& folder, FolderIdentity& identity);
