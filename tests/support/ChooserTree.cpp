/*
 * Pumps the event loop until the chooser's file system model holds as many subfolders as the disk
 * does, then reads their names through the proxy that the tree view shows.
 */
#include "ChooserTree.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileSystemModel>
#include <QTreeView>

#include "FolderChooserDialog.h"

QStringList FoldersShownBelow(FolderChooserDialog& chooser, const QString& folder) {
    auto* all = chooser.findChild<QFileSystemModel*>();
    auto* shown = qobject_cast<QAbstractProxyModel*>(chooser.findChild<QTreeView*>()->model());
    const qsizetype onDisk =
        QDir(folder).entryList(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot).size();
    // The model sorts what it has loaded, which moves its rows: the index is asked for anew.
    QDeadlineTimer deadline(10000);
    // Rows are counted in the source model, since a proxy that hides some folders would never
    // reach the count on disk. An empty folder skips the loop.
    while (all->rowCount(all->index(folder)) < onDisk && !deadline.hasExpired()) {
        if (all->canFetchMore(all->index(folder))) {
            all->fetchMore(all->index(folder));
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QApplication::processEvents();
    const QModelIndex shownIndex = shown->mapFromSource(all->index(folder));
    QStringList names;
    for (int row = 0; row < shown->rowCount(shownIndex); ++row) {
        names << shown->index(row, 0, shownIndex).data().toString();
    }
    return names;
}
