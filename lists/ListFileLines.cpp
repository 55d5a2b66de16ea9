#include "ListFileLines.h"

#include "TextFileAccess.h"

QStringList LoadListFileLines(const QString& path) {
    QStringList lines;
    for (const QString& line : LoadFileLines(path)) {
        lines += line.split(QLatin1Char('\n'));
    }
    return lines;
}
