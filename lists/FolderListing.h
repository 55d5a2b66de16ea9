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
    bool isFile = false;    // a regular file, or a link to one
    FolderIdentity identity;
};

struct FolderListing {
    // By name, letter case aside. "." and ".." are left out, and so are names that are not valid
    // in the file system's encoding (UTF-8): as text they would name another file or none.
    QList<FolderEntry> entries;
    ListingFailure failure = ListingFailure::None;
    QString description;  // the system's words for the failure
};

// Which entries a listing keeps: the walk wants only folders, the file listing only files, and a
// large tree is read faster when the others are passed over unread.
enum class EntryKinds { All, Folders, Files };

// The entries of a folder (its path with or without a trailing separator). Entries read before a
// failure stay in the listing. Never throws.
FolderListing ListFolder(const QString& folder, EntryKinds kinds = EntryKinds::All);
// The file system's own listing, whatever replacement is installed.
FolderListing ListFolderOnDisk(const QString& folder, EntryKinds kinds = EntryKinds::All);
void setFolderLister(std::function<FolderListing(const QString&)> lister);  // empty: the disk's

// The identity of an existing folder (links followed); false when there is none.
bool folderIdentity(const QString& folder, FolderIdentity& identity);
