#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// What a file was when it was read: another program that replaces, appends to or rewrites it
// changes at least one of these, so a result computed from the old bytes must not go over it.
namespace textio {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool known = false;

    static FileIdentity of(const struct stat& st) {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, true};
    }
    // The identity of an open file; unknown when fstat fails.
    static FileIdentity ofDescriptor(int fd) {
        struct stat st;
        return ::fstat(fd, &st) == 0 ? of(st) : FileIdentity{};
    }
    bool operator==(const FileIdentity& other) const {
        return known == other.known && device == other.device && inode == other.inode &&
               size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

}  // namespace textio
