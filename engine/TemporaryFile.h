#pragma once

#include <QByteArray>

// The file that new content goes into before it replaces its target. It lies in the target's
// folder and has no name where the file system allows it (O_TMPFILE), so a program killed
// before the commit leaves nothing behind; elsewhere it is a hidden ".NAME.XXXXXX" beside the
// target. It gets a name only for the final rename.
namespace textio {

class TemporaryFile {
public:
    TemporaryFile() = default;
    ~TemporaryFile();  // closes it and removes the name it has
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Makes the file in `folder` for a target called `targetName`; an errno value, 0 on success.
    int create(const QByteArray& folder, const QByteArray& targetName);
    int fd() const { return fd_; }
    // Gives the file a name beside the target when it has none, then closes it; an errno value.
    int close();
    // Puts the closed file in the target's place; an errno value. Afterwards it has no name.
    int renameOver(const QByteArray& target);

private:
    int giveName();

    int fd_ = -1;
    QByteArray prefix_;  // folder/.NAME. : the names it may take begin so
    QByteArray name_;    // empty while it has none
};

// For tests: make the named form, as on a file system without unnamed files.
void setUnnamedTemporaryFiles(bool allowed);

}  // namespace textio
