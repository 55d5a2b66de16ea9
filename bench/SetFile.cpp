/*
 * Turns the lines of a set file into two parallel lists.
 */
#include "SetFile.h"

#include "TextFileAccess.h"

SetLists splitSetLines(const QStringList& lines, const QString& separator) {
    SetLists sets;
    for (const QString& line : lines) {
        if (line.isEmpty() || !line.contains(separator))
            continue;
        // The test above ensures that parts[1] exists: "a::b::c" gives a and b, "::b" an empty
        // find text.
        const QStringList parts = line.split(separator);
        sets.findTexts.append(parts[0]);
        sets.replaceTexts.append(parts[1]);
    }
    return sets;
}

SetLists readSetFile(const QString& path) {
    return splitSetLines(LoadFileLines(path), QStringLiteral("::"));
}
