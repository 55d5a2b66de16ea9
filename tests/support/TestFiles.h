#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

// Small helpers for tests that make their own files.
QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// A temporary folder that joins names onto its path.
class TempFolder {
public:
    TempFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Creates the sub-folders of name as needed and writes the bytes.
    QString write(const QString& name, const QByteArray& bytes) const;
    QString mkdir(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// A named pipe at path for the life of the object. Whoever opens it for reading is answered at
// once by a writer that closes straight away, so the reader sees an empty file instead of
// waiting forever: a test that should never have opened it fails rather than hangs.
class NamedPipe {
public:
    explicit NamedPipe(const QString& path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;
    bool wasOpened() const { return opened_; }
    bool isStillAPipe() const;  // nothing replaced it by a file of its own

private:
    QString path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread writer_;
};
