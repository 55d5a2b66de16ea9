#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "ChooserSelection.h"
#include "QtDialogs.h"

QString qtFilterFromClassic(const QString& classicFilter) {
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) {
            continue;
        }
        // "*.*" stands for every file, also one whose name has no dot; to Qt it means a dot.
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            if (pattern == QStringLiteral("*.*")) {
                pattern = QStringLiteral("*");
            }
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

void configureFileChooser(QFileDialog& chooser, const FileChooserRequest& request) {
    chooser.setWindowTitle(request.title);
    if (!request.initialFolder.isEmpty()) {
        chooser.setDirectory(request.initialFolder);
    }
    // Qt's own dialog on every desktop, so that its name box can be checked; the patterns that
    // qtFilterFromClassic puts behind each description are not shown, only the description.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setOption(QFileDialog::HideNameFilterDetails);
    chooser.setNameFilter(qtFilterFromClassic(request.filter));
}

namespace {

// Qt's chooser takes the files that its list shows selected, and a typed name that names no
// file may simply be left out. The typed names are what this one gives back, from whichever
// folders they come, missing ones too: "Add VCF File(s)" lists them as typed, and "Load List Of
// Files From File" says "File not found" for them.
class OpenChooser : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    QStringList chosenFiles() const { return typed_.isEmpty() ? selectedFiles() : typed_; }

protected:
    void accept() override {
        typed_.clear();
        const auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nameBox && !nameBox->text().trimmed().isEmpty()) {
            const QStringList names =
                TypedChooserNames(nameBox->text(), directory().absolutePath());
            // One name of a folder opens that folder, as Qt's chooser does.
            if (names.size() == 1 && QFileInfo(names.first()).isDir()) {
                QFileDialog::accept();
                return;
            }
            typed_ = names;
            done(QDialog::Accepted);
            return;
        }
        QFileDialog::accept();
    }

private:
    QStringList typed_;
};

}  // namespace

QString QtDialogs::openFileChooser(const FileChooserRequest& request) {
    OpenChooser chooser(QApplication::activeWindow());
    configureFileChooser(chooser, request);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles
                                            : QFileDialog::ExistingFile);
    if (chooser.exec() != QDialog::Accepted) {
        return QString();
    }
    QStringList files = chooser.chosenFiles();
    if (!request.multiSelect) {
        files = files.mid(0, 1);
    }
    return QDir::toNativeSeparators(ChooserResultFromFiles(files));
}

QString QtDialogs::saveFileChooser(const FileChooserRequest& request) {
    QFileDialog chooser(QApplication::activeWindow());
    configureFileChooser(chooser, request);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    // The program asks its own overwrite question.
    chooser.setOption(QFileDialog::DontConfirmOverwrite);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return QString();
    }
    return QDir::toNativeSeparators(chooser.selectedFiles().first());
}
