/*
 * Reads a whole list file into memory, cuts it at each LF and decodes the lines that name a path.
 */
#include "PathList.h"

#include <QFile>
#include <algorithm>

#include "Failure.h"

QStringList readPathList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read the list ") + path + QStringLiteral(": ") +
             file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll returns no failure of its own; a read that broke off shows only in error().
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Cannot read the list ") + path + QStringLiteral(": ") +
             file.errorString());
    QStringList paths;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // all_of is true for an empty range, so the empty piece after a final LF is skipped here
        // too.
        if (std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; }))
            continue;
        paths.append(QFile::decodeName(line));
    }
    return paths;
}
