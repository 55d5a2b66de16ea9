/*
 * Shows a folder tree through two models: a QFileSystemModel that reads the disk and a filter on
 * top of it that drops hidden folders. The tree speaks only the filter's indexes, so they are
 * mapped on the way in by selectFolder() and on the way out by selectedFolder(). A change of the
 * current row refreshes the status line and the OK button. Rows that load later start a timer that
 * centres the selection again, as long as following_ is set.
 */
#include "FolderChooserDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "PathHelpers.h"

namespace {

// The folders of the tree, less the hidden system folders that the folder walk leaves out. The
// ones on the way to the start folder stay, so that a start folder inside one can be selected.
class VisibleFolders : public QSortFilterProxyModel {
public:
    VisibleFolders(QFileSystemModel* folders, const QString& startFolder, QObject* parent)
        : QSortFilterProxyModel(parent), folders_(folders) {
        // The start path is made absolute and cleaned because it is compared as text with the
        // model's absolute paths. It stays empty for a missing folder, and then no hidden folder
        // is excepted.
        if (!startFolder.isEmpty() && QFileInfo(startFolder).isDir()) {
            startPath_ = QDir::cleanPath(QFileInfo(startFolder).absoluteFilePath());
        }
        setSourceModel(folders);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QModelIndex index = folders_->index(row, 0, parent);
        if (!IsHiddenName(folders_->fileName(index))) {
            return true;
        }
        const QString path = folders_->filePath(index);
        // The added "/" makes the match end at a whole folder name: for the start
        // "/home/u/.cfg/sub" the row "/home/u/.cfg" passes, while "/home/u/.cf" does not.
        return !startPath_.isEmpty() &&
               (startPath_ == path || startPath_.startsWith(path + QLatin1Char('/')));
    }

private:
    QFileSystemModel* folders_;
    QString startPath_;
};

}  // namespace

FolderChooserDialog::FolderChooserDialog(QWidget* owner, const QString& prompt,
                                         const QString& startFolder)
    : QDialog(owner),
      model_(new QFileSystemModel(this)),
      tree_(new QTreeView(this)),
      prompt_(new QLabel(prompt, this)),
      status_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      follower_(new QTimer(this)) {
    setObjectName(QStringLiteral("FolderChooser"));
    setWindowTitle(QStringLiteral("Browse For Folder"));
    prompt_->setWordWrap(true);
    status_->setObjectName(QStringLiteral("StatusLine"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The model holds every folder; which hidden ones are shown is VisibleFolders' rule.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives | QDir::Hidden);
    model_->setReadOnly(true);
    model_->setRootPath(QDir::rootPath());
    // The filter needs the finished model and the start folder; the tree's selection model,
    // connected below, exists only once the filter is set on the tree.
    visible_ = new VisibleFolders(model_, startFolder, this);
    tree_->setModel(visible_);
    tree_->setHeaderHidden(true);
    // Column 0 is the name; the file details in the other columns are hidden.
    for (int column = 1; column < model_->columnCount(); ++column) {
        tree_->hideColumn(column);
    }
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(tree_, 1);
    layout->addWidget(status_);
    layout->addWidget(buttons_);
    resize(440, 520);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderChooserDialog::showSelection);
    // One scroll after each burst of new rows, once the model has sorted them.
    follower_->setSingleShot(true);
    follower_->setInterval(0);
    connect(follower_, &QTimer::timeout, this, &FolderChooserDialog::scrollToSelection);
    connect(visible_, &QAbstractItemModel::rowsInserted, this,
            &FolderChooserDialog::followSelection);
    connect(visible_, &QAbstractItemModel::layoutChanged, this,
            &FolderChooserDialog::followSelection);
    // Qt emits actionTriggered for the user's scrolling but not when scrollTo() sets the bar's
    // value, so the dialog's own scrolling does not end the following.
    connect(tree_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { following_ = false; });
    selectFolder(startFolder);
    // Called outright because currentChanged stays silent when selectFolder() leaves no row
    // current, and OK would then remain enabled.
    showSelection();
}

void FolderChooserDialog::selectFolder(const QString& path) {
    const bool isFolder = !path.isEmpty() && QFileInfo(path).isDir();
    const QModelIndex index = model_->index(
        QDir::cleanPath(isFolder ? QFileInfo(path).absoluteFilePath() : QDir::homePath()));
    // A folder that the filter hides maps to an invalid index; nothing is then selected, and
    // selectedFolder() gives the empty text.
    tree_->setCurrentIndex(visible_->mapFromSource(index));
    // A new selection is followed again, even if the user had scrolled away from the earlier one.
    following_ = true;
    scrollToSelection();
}

void FolderChooserDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The scroll made in the constructor ran before the tree had its final size, so it is repeated
    // once the dialog is shown.
    scrollToSelection();
}

void FolderChooserDialog::followSelection() {
    if (following_) {
        // Starting a running timer restarts it, so many signals in one burst lead to a single
        // scroll.
        follower_->start();
    }
}

void FolderChooserDialog::scrollToSelection() {
    tree_->scrollTo(tree_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

QString FolderChooserDialog::selectedFolder() const {
    const QModelIndex index = tree_->currentIndex();
    return index.isValid() ? QDir::cleanPath(model_->filePath(visible_->mapToSource(index)))
                           : QString();
}

QString FolderChooserDialog::statusText() const {
    return status_->text();
}

QString FolderChooserDialog::promptText() const {
    return prompt_->text();
}

void FolderChooserDialog::showSelection() {
    const QString folder = selectedFolder();
    status_->setText(folder);
    // Without a folder OK is disabled, so the button cannot accept an empty choice.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!folder.isEmpty());
}
