/*
 * Runs a modal folder chooser and returns the selected folder, or a null QString unless it was
 * accepted.
 */
#include "FolderChooserDialog.h"
#include "QtDialogs.h"

QString QtDialogs::browseForFolder(QWidget* owner, const QString& prompt,
                                   const QString& startFolder) {
    FolderChooserDialog chooser(owner, prompt, startFolder);
    if (chooser.exec() != QDialog::Accepted) {
        return QString();
    }
    return chooser.selectedFolder();
}
