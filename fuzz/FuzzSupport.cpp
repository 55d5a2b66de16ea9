/*
 * Gives the fuzz targets a clean place to work and a way to stop. The first call of instance()
 * makes the folders and routes error reports into the counter; after that, reset() clears what the
 * previous input left. The file helpers go through plain system calls or QFile rather than the
 * engine, and a failure in them ends in fuzzFault, so a broken set-up is not taken for a result.
 */
#include "FuzzSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "TextFileAccess.h"

namespace {

void removeEntries(const QString& folder) {
    QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        if (!QFile::remove(path)) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(path);
        }
    }
}

}  // namespace

FuzzScratch& FuzzScratch::instance() {
    static FuzzScratch scratch;
    return scratch;
}

FuzzScratch::FuzzScratch() {
    QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/quorvane-fuzz-XXXXXX";
    // mkdtemp writes the chosen name over the X's in this buffer, so root_ can be taken from it
    // only afterwards.
    if (!::mkdtemp(pattern.data()))
        fuzzFault("mkdtemp failed");
    root_ = QFile::decodeName(pattern);
    inputFolder_ = root_ + QStringLiteral("/in");
    outputFolder_ = root_ + QStringLiteral("/out");
    QDir().mkpath(inputFolder_);
    QDir().mkpath(outputFolder_);
    setSyncBeforeRename(false);
    setErrorReporter(&reports);
    std::atexit([] { QDir(instance().root_).removeRecursively(); });
}

void FuzzScratch::reset() {
    removeEntries(inputFolder_);
    removeEntries(outputFolder_);
    // Assigns into the same object, because the error reporter was set to its address in the
    // constructor.
    reports = ReportCounter();
}

QStringList FuzzScratch::entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

void writeFileBytes(const QString& path, const QByteArray& bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        fuzzFault("cannot create the input file", path);
    qsizetype done = 0;
    // One write may take fewer bytes than asked: if 4 of 10 go out, the next call starts at offset
    // 4 with 6 left. Empty input skips the loop and leaves an empty file.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            fuzzFault("cannot write the input file", path);
        done += n;
    }
    ::close(fd);
}

std::optional<QByteArray> readFileBytes(const QString& path) {
    QFile file(path);
    // A missing file is an answer the caller can test for; one that exists but cannot be opened
    // aborts the run.
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        fuzzFault("cannot read back a file", path);
    return file.readAll();
}

void fuzzFault(const char* what, const QString& detail) {
    std::fprintf(stderr, "\nFUZZ FAULT: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}
