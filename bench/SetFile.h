#pragma once

#include <QString>
#include <QStringList>

// The find texts and replacement texts of a set file, in file order; both lists equally long.
struct SetLists {
    QStringList findTexts;
    QStringList replaceTexts;
};

// The set import rule: a line that is empty or lacks the separator is skipped; a line is cut at
// every separator, the first part is the find text, the second the replacement text, later
// parts are dropped; nothing is trimmed.
SetLists splitSetLines(const QStringList& lines, const QString& separator);

// A set file read through LoadFileLines with the separator "::". Throws Failure when it cannot
// be read.
SetLists readSetFile(const QString& path);
