#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "QtDialogs.h"

QString qtFilterFromClassic(const QString& classicFilter) {
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) {
            continue;
        }
        // Qt shows the name as it stands and reads the patterns from its last brackets, so a
        // name that already shows its patterns gets them once, blank-separated.
        QString name = parts[i];
        const QString shown = QLatin1Char('(') + parts[i + 1] + QLatin1Char(')');
        if (name.endsWith(shown)) {
            name.chop(shown.size());
            while (name.endsWith(QLatin1Char(' '))) {
                name.chop(1);
            }
        }
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << name + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString QtDialogs::openFileChooser(const FileChooserRequest& request) {
    QFileDialog chooser(QApplication::activeWindow(), request.title, request.initialFolder,
                        qtFilterFromClassic(request.filter));
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles
                                            : QFileDialog::ExistingFile);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return QString();
    }
    const QStringList files = chooser.selectedFiles();
    if (files.size() == 1) {
        return QDir::toNativeSeparators(files.first());
    }
    // Several files: the folder, then every name, separated by NUL.
    QStringList result{QDir::toNativeSeparators(QFileInfo(files.first()).absolutePath())};
    for (const QString& file : files) {
        result << QFileInfo(file).fileName();
    }
    return result.join(QChar(u'\0'));
}

QString QtDialogs::saveFileChooser(const FileChooserRequest& request) {
    QFileDialog chooser(QApplication::activeWindow(), request.title, request.initialFolder,
                        qtFilterFromClassic(request.filter));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    // The program asks its own overwrite question.
    chooser.setOption(QFileDialog::DontConfirmOverwrite);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return QString();
    }
    return QDir::toNativeSeparators(chooser.selectedFiles().first());
}
