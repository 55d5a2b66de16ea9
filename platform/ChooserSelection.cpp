/*
 * Turns chosen files into one text and typed text into full paths, by string work with "/" as the
 * separator. The disk is consulted for one thing only: whether a name that begins with "~" exists
 * in the chooser's folder.
 */
#include "ChooserSelection.h"

#include <QDir>
#include <QFileInfo>

QString ChooserResultFromFiles(const QStringList& absoluteFiles) {
    if (absoluteFiles.size() <= 1) {
        return absoluteFiles.value(0);
    }
    const QChar separator = QLatin1Char('/');
    // The folders shared by every file, counted from the root.
    QStringList common =
        QFileInfo(absoluteFiles.first()).path().split(separator, Qt::SkipEmptyParts);
    // A file can only shorten the shared run: "/d/a/x.vcf" and then "/d/b/y.vcf" take it from "d",
    // "a" to "d". With nothing shared the folder becomes "/".
    for (const QString& file : absoluteFiles) {
        const QStringList folders = QFileInfo(file).path().split(separator, Qt::SkipEmptyParts);
        qsizetype shared = 0;
        while (shared < common.size() && shared < folders.size() &&
               common[shared] == folders[shared]) {
            ++shared;
        }
        common = common.mid(0, shared);
    }
    const QString folder = separator + common.join(separator);
    QStringList result{folder};
    for (const QString& file : absoluteFiles) {
        QStringList parts = file.split(separator, Qt::SkipEmptyParts);
        result << parts.mid(common.size()).join(separator);
    }
    return result.join(QChar(u'\0'));
}

QStringList TypedChooserNames(const QString& nameBoxText, const QString& chooserFolder) {
    QStringList names;
    if (nameBoxText.contains(QLatin1Char('"'))) {
        // "a" "b": every second piece between the quotes is a name.
        const QStringList pieces = nameBoxText.split(QLatin1Char('"'));
        // The text "x" "y" splits into an empty piece, x, a space, y and an empty piece, so the
        // names stand at 1 and 3.
        for (qsizetype i = 1; i < pieces.size(); i += 2) {
            names << pieces[i];
        }
    } else {
        names << nameBoxText;
    }
    const QDir folder(chooserFolder);
    QStringList paths;
    for (QString name : names) {
        if (name.isEmpty()) {
            continue;
        }
        const bool homeMeant = name == QStringLiteral("~") || name.startsWith(QStringLiteral("~/"));
        if (homeMeant && !QFileInfo::exists(folder.filePath(name))) {
            // Dropping the "~" leaves "/..." to follow the home path; the result is absolute, so
            // the chooser's folder no longer matters.
            name = QDir::homePath() + name.mid(1);
        }
        paths << QDir::cleanPath(folder.absoluteFilePath(name));
    }
    return paths;
}
