#include <QFileDialog>

#include "QtDialogs.h"

QString QtDialogs::browseForFolder(QWidget* owner, const QString& prompt,
                                   const QString& startFolder) {
    return QFileDialog::getExistingDirectory(owner, prompt, startFolder);
}
