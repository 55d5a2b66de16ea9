#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The set file that "Save Sets" writes: one line per set, find text, "::", replacement text,
// CR LF after every line, no header, nothing escaped. It is written in windows-1252 unless a set
// holds a character that code page has not; then the whole file goes out as UTF-16 LE with its
// mark, which the set import reads back through the mark.

// The file's text for the two lists, in list order.
QString SetFileText(const QStringList& findTexts, const QStringList& replaceTexts);

// True when windows-1252 has a byte for every character of the text.
bool Windows1252CanHold(const QString& text);

// The positions (from 0) of the sets that a load with the separator "::" would not give back as
// they are: a find text that holds "::" or ends in ":", a replacement text that holds "::".
QList<int> SetsThatDoNotLoadBack(const QStringList& findTexts, const QStringList& replaceTexts);

// The question that names those sets, and what each would load back as, before "Save Sets"
// writes them; Yes saves them as they are.
QString SetsThatDoNotLoadBackQuestion(const QStringList& findTexts, const QStringList& replaceTexts,
                                      const QList<int>& positions);

// Asks before overwriting an existing path (No writes nothing), then writes the set file
// atomically. Throws Failure when the file cannot be written; the caller's trap reports it.
void SaveSetsToFile(const QString& path, const QComboBox& findList,
                    const QComboBox& replacementList);

// The set import rule: a line that is empty or lacks the separator is skipped; a line is cut at
// every separator, exactly and case-sensitively; the first part is the find text, the second
// the replacement text, later parts are dropped. Nothing is trimmed.
struct ImportedSet {
    QString findText;
    QString replacementText;
};
QList<ImportedSet> SplitSetLines(const QStringList& lines, const QString& separator);
