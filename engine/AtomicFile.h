#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

#include "FileIdentity.h"
#include "TemporaryFile.h"

// One output file replaced atomically: the new content goes into a temporary file in the
// target's own folder (TemporaryFile.h), which is synced and renamed over the target only when
// all of it was written. Until then, and after any failure, the target holds exactly what it
// held before. A symlink is written through (the link stays a link); one that leads nowhere is
// refused. The target's mode bits and, where the system allows, its owner are kept; a new file
// gets 0666 less the umask.
namespace textio {

class AtomicFile {
public:
    explicit AtomicFile(QString path) : path_(std::move(path)) {}
    ~AtomicFile() = default;  // the temporary file goes unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file; with keepOld the target's present content is copied in first
    // (a missing target counts as empty). Throws Failure.
    void open(bool keepOld);
    // Writes every byte or throws Failure; a write that stops short counts as failed.
    void write(const char* data, qsizetype size);
    // The commit fails, leaving the target as it is, when the target is no longer this file
    // (another program wrote, replaced or removed it since). An unknown identity checks nothing.
    void expectUnchanged(const FileIdentity& seenAtRead) { expected_ = seenAtRead; }
    // Mode, owner, data sync (when asked), close, rename over the target. Throws Failure.
    void commit(bool sync);

    const QString& path() const { return path_; }
    // Whether the target existed when the file was opened (else the commit creates it).
    bool targetExisted() const { return targetExists_; }

private:
    [[noreturn]] void failWrite(int error) const;

    QString path_;       // as the caller named it, for messages
    QByteArray target_;  // the file finally written, symlinks resolved
    TemporaryFile temp_;
    bool targetExists_ = false;
    mode_t mode_ = 0;
    uid_t owner_ = 0;
    gid_t group_ = 0;
    FileIdentity expected_;
};

}  // namespace textio
