/*
 * Reads and writes whole test files, throwing std::runtime_error when one cannot be opened or
 * fully written, so that a broken set-up does not pass for a result. TempFolder places such files
 * in its own directory, and NamedPipe runs a thread that notes whether its pipe was opened for
 * reading.
 */
#include "TestFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <stdexcept>

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read test file " + path.toStdString());
    }
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write test file " + path.toStdString());
    }
}

TempFolder::TempFolder() {
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot create a temporary folder");
    }
}

QString TempFolder::write(const QString& name, const QByteArray& bytes) const {
    const QString path = file(name);
    // For "a/b.txt" this makes the folder "a".
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeBytes(path, bytes);
    return path;
}

QString TempFolder::mkdir(const QString& name) const {
    const QString path = file(name);
    QDir().mkpath(path);
    return path;
}

NamedPipe::NamedPipe(const QString& path) : path_(path) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0600) != 0) {
        throw std::runtime_error("cannot make the pipe " + path.toStdString());
    }
    // Started only after mkfifo succeeded; name is captured by value because the thread outlives
    // this constructor.
    writer_ = std::thread([this, name] {
        while (!stop_) {
            // Opening the writing end without waiting succeeds only while a reader holds it.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                opened_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

NamedPipe::~NamedPipe() {
    // The flag must be set before join, or the loop would never end.
    stop_ = true;
    writer_.join();
}

bool NamedPipe::isStillAPipe() const {
    struct stat info {};
    // lstat does not follow links, so a symbolic link put in the pipe's place gives false, as does
    // a missing path.
    return ::lstat(QFile::encodeName(path_).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}
