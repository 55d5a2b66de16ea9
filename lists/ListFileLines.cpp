/*
 * Hands the path to LoadFileLines and returns its lines unchanged.
 */
#include "ListFileLines.h"

#include "TextFileAccess.h"

QStringList LoadListFileLines(const QString& path) {
    return LoadFileLines(path);
}
