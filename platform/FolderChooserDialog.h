#pragma once

#include <QDialog>

class QDialogButtonBox;
class QFileSystemModel;
class QLabel;
class QSortFilterProxyModel;
class QTimer;
class QTreeView;

// The folder chooser: the caller's prompt above a tree of the file system's folders (folders
// only), a status line that shows the selected folder's path, and OK and Cancel. It opens with
// the start folder selected, or the home folder when the start folder is empty or missing. Like
// the folder walk, it leaves out the hidden system folders (names beginning with "."), except
// those on the way to the start folder.
class FolderChooserDialog : public QDialog {
    Q_OBJECT
public:
    FolderChooserDialog(QWidget* owner, const QString& prompt, const QString& startFolder);

    // Selects a folder and shows it; a path that names no folder selects the home folder.
    void selectFolder(const QString& path);
    // The selected folder's path, without a trailing separator except the root "/"; the empty
    // text when nothing is selected.
    QString selectedFolder() const;
    QString statusText() const;
    QString promptText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showSelection();
    // The folders load in the background, and rows that arrive above the selection push it out
    // of sight: the tree keeps it in view until the user scrolls.
    void followSelection();
    void scrollToSelection();

    QFileSystemModel* model_;
    QSortFilterProxyModel* visible_;
    QTreeView* tree_;
    QLabel* prompt_;
    QLabel* status_;
    QDialogButtonBox* buttons_;
    QTimer* follower_;
    bool following_ = true;
};
