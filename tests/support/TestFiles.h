#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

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
