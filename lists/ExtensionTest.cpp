/*
 * Tests the extensions of the file list's entries and, if the user agrees, removes those that
 * fail. ValidateListFiles first collects the failing texts and positions, then asks once, and
 * compares the entries again before removing them. The two collections run in parallel: index k in
 * both stands for the same entry.
 */
#include "ExtensionTest.h"

#include <QList>

#include "Dialogs.h"
#include "ErrorTrap.h"
#include "FileList.h"

QString GetFileExtension(const QString& path) {
    const qsizetype lastDot = path.lastIndexOf(QLatin1Char('.'));
    // Dots in folder names count: "/a.b/readme" gives "b/readme", which then fails the test.
    return lastDot < 0 ? path : path.mid(lastDot + 1);
}

bool PassesVcardTest(const QString& extension) {
    return extension.isEmpty() || QStringLiteral("vcf").contains(extension, Qt::CaseInsensitive);
}

namespace {

// A path too long for one line of the box keeps its start and its file name.
QString shortenedForQuestion(const QString& entry) {
    if (entry.size() <= MaxNamedLength) {
        return entry;
    }
    const QString gap = QStringLiteral("...");
    // With 160 characters allowed and 3 for the gap, the tail gets 157 / 2 = 78 and the head the
    // remaining 79.
    const qsizetype tail = (MaxNamedLength - gap.size()) / 2;
    const qsizetype head = MaxNamedLength - gap.size() - tail;
    return entry.left(head) + gap + entry.right(tail);
}

}  // namespace

QString ExtensionQuestionText(const QStringList& failingEntries) {
    const QString crlf = QStringLiteral("\r\n");
    QString report;
    // For 25 failing entries, 20 are named and the count line says 5 more.
    const qsizetype named = qMin<qsizetype>(failingEntries.size(), MaxNamedEntries);
    for (qsizetype i = 0; i < named; ++i) {
        report += shortenedForQuestion(failingEntries[i]) + crlf;
    }
    if (failingEntries.size() > named) {
        report += QStringLiteral("... and %1 more").arg(failingEntries.size() - named) + crlf;
    }
    return QStringLiteral("These files: ") + crlf + crlf + report + crlf +
           QStringLiteral(
               "do not appear to be in the expected file format because of their "
               "file extension.") +
           crlf + crlf + QStringLiteral("Would you like to remove them from list?");
}

void ValidateListFiles(FileListView& list) {
    ErrorTrap trap(procedureTag(QStringLiteral("Main"), QStringLiteral("ValidateListFiles")));
    int total = 0;
    trap.step(1, [&] { total = FileList::count(list); });
    if (total == 0) {
        return;
    }

    QStringList failingTexts;
    QList<int> failingPositions;
    // Positions start at 1 and are collected in ascending order, which the removal below relies
    // on.
    for (int i = 1; i <= total; ++i) {
        trap.step(2, [&] {
            const QString entry = FileList::entryText(list, i);
            if (!PassesVcardTest(GetFileExtension(entry))) {
                failingTexts << entry;
                failingPositions << i;
            }
        });
    }
    if (failingPositions.isEmpty()) {
        return;
    }

    // Stays false unless the question is answered with Yes, so nothing is removed by default.
    bool remove = false;
    trap.step(3, [&] { remove = askYesNo(ExtensionQuestionText(failingTexts)); });
    if (!remove) {
        return;
    }
    // An entry that is no longer the one named (the list changed meanwhile) is left alone; the
    // others go from the highest position down, so that no removal moves a position still to go.
    QList<int> removable;
    for (qsizetype k = 0; k < failingPositions.size(); ++k) {
        trap.step(4, [&] {
            const int position = failingPositions[k];
            // The count is checked first because entryText fails for a position past the end. The
            // comparison is by text, so an equal text now at that position also counts as the
            // named entry.
            if (position <= FileList::count(list) &&
                FileList::entryText(list, position) == failingTexts[k]) {
                removable << position;
            }
        });
    }
    // The list is a subset of failingPositions in the same order, hence ascending as
    // removePositions demands; an empty one removes nothing.
    trap.step(4, [&] { FileList::removePositions(list, removable); });
}
