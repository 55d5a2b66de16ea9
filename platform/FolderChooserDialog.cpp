#include "FolderChooserDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Hidden folders stay out of the tree, unless the start folder lies inside one.
bool liesInHiddenFolder(const QString& path) {
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part.startsWith(QLatin1Char('.'))) {
            return true;
        }
    }
    return false;
}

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

    QDir::Filters filter = QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives;
    if (liesInHiddenFolder(startFolder)) {
        filter |= QDir::Hidden;
    }
    model_->setFilter(filter);
    model_->setReadOnly(true);
    model_->setRootPath(QDir::rootPath());
    tree_->setModel(model_);
    tree_->setHeaderHidden(true);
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
    connect(model_, &QAbstractItemModel::rowsInserted, this, &FolderChooserDialog::followSelection);
    connect(model_, &QAbstractItemModel::layoutChanged, this,
            &FolderChooserDialog::followSelection);
    connect(tree_->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { following_ = false; });
    selectFolder(startFolder);
    showSelection();
}

void FolderChooserDialog::selectFolder(const QString& path) {
    const bool isFolder = !path.isEmpty() && QFileInfo(path).isDir();
    const QModelIndex index = model_->index(
        QDir::cleanPath(isFolder ? QFileInfo(path).absoluteFilePath() : QDir::homePath()));
    tree_->setCurrentIndex(index);
    following_ = true;
    scrollToSelection();
}

void FolderChooserDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    scrollToSelection();
}

void FolderChooserDialog::followSelection() {
    if (following_) {
        follower_->start();
    }
}

void FolderChooserDialog::scrollToSelection() {
    tree_->scrollTo(tree_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

QString FolderChooserDialog::selectedFolder() const {
    const QModelIndex index = tree_->currentIndex();
    return index.isValid() ? QDir::cleanPath(model_->filePath(index)) : QString();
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
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!folder.isEmpty());
}
