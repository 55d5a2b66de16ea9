/*
 * Builds the requests for two choosers, turns a chooser's result into paths and fills the file
 * list from list files. A chooser's result arrives as one string whose parts are separated by NUL
 * characters. Only LoadListFromFile touches the list.
 */
#include "AddFiles.h"

#include "BlankText.h"
#include "FileList.h"
#include "ListFileLines.h"
#include "PathHelpers.h"

FileChooserRequest AddFilesChooserRequest() {
    FileChooserRequest request;
    request.title = QStringLiteral("Add File(s) - Hold Ctrl to select multiple files");
    request.filter = QStringLiteral("VCF Files (*.vcf)|*.vcf|All Files (*.*)|*.*|");
    request.multiSelect = true;
    return request;
}

FileChooserRequest LoadListsChooserRequest() {
    FileChooserRequest request;
    request.title = QStringLiteral("Load List(s) - Hold Ctrl to select multiple list files");
    request.filter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|");
    request.multiSelect = true;
    return request;
}

bool FitsChooserNameBuffer(const QString& chooserResult) {
    // The limit itself still fits: 1048576 characters pass, 1048577 do not. Separators between the
    // names count too.
    return chooserResult.size() <= ChooserNameBufferSize;
}

QString TooManyFilesMessage() {
    return QStringLiteral(
        "You've selected too many files to add.\r\rPlease try adding via the "
        "\"Add All\" button.");
}

QStringList ChosenPaths(const QString& chooserResult) {
    if (chooserResult.isEmpty()) {
        return {};
    }
    // "/a", "x.vcf", "y.vcf" gives two paths below "/a"; a lone "/a/x.vcf" holds no NUL and stays
    // one part.
    const QStringList parts = chooserResult.split(QChar(u'\0'));
    if (parts.size() == 1) {
        return parts;
    }
    const QString& folder = parts.first();
    QStringList paths;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // An empty name would name the folder itself, which nobody chose.
        if (!parts[i].isEmpty()) {
            paths << NormalizePath(folder + pathSeparator() + parts[i]);
        }
    }
    return paths;
}

void LoadListFromFile(FileListView& list, const QString& path) {
    if (!PathExists(path)) {
        showMessage(QStringLiteral("File not found"));
        return;
    }
    // Entries are gathered before the list is touched, so a failure while reading appends nothing
    // from this file.
    QStringList entries;
    for (const QString& line : LoadListFileLines(path)) {
        if (!HoldsOnlySpaces(line)) {
            entries << line;
        }
    }
    FileList::appendAll(list, entries);
}
