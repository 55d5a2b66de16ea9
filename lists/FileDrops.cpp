#include "FileDrops.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include "AddFolder.h"
#include "Events.h"
#include "ExtensionTest.h"
#include "FileList.h"
#include "FileListView.h"
#include "PathHelpers.h"

namespace {

// True when the path's bytes, as the drag source wrote them, are a name that text can hold. Qt
// reads other bytes as U+FFFD, and that text names another file or none: a folder of such a
// name would be taken for a missing file, and a file's entry would lead the run astray.
bool nameable(const QUrl& url) {
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

}  // namespace

QStringList DroppedPaths(const QMimeData* data) {
    QStringList paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty() && nameable(url)) {
            paths << url.toLocalFile();
        }
    }
    return paths;
}

Qt::DropAction DropActionFor(const QMimeData* data, Qt::DropActions offered) {
    if (DroppedPaths(data).isEmpty()) {
        return Qt::IgnoreAction;
    }
    if (offered & Qt::CopyAction) {
        return Qt::CopyAction;
    }
    if (offered & Qt::LinkAction) {
        return Qt::LinkAction;
    }
    return Qt::IgnoreAction;
}

void DropOnFileList(FileListView& list, const QStringList& paths) {
    for (const QString& path : paths) {
        if (programClosing()) {
            return;
        }
        try {
            const std::int32_t attributes = FileAttributes(path);
            if (attributes != -1 && (attributes & FileAttribute::Directory)) {
                if (!AddFolderTree(list, path, QStringLiteral("*.*"))) {
                    return;
                }
            } else {
                FileList::append(list, path);
            }
        } catch (...) {
            // Nothing a drag brings may stop the drop: the next item is taken.
        }
    }
    if (!programClosing()) {
        ValidateListFiles(list);
    }
}

void ListView1_OLEDragOver(QDropEvent& event) {
    const Qt::DropAction action = DropActionFor(event.mimeData(), event.possibleActions());
    if (action == Qt::IgnoreAction) {
        event.ignore();
        return;
    }
    event.setDropAction(action);
    event.accept();
}

void ListView1_OLEDragDrop(FileListView& list, QDropEvent& event) {
    ListView1_OLEDragOver(event);
    if (!event.isAccepted()) {
        return;
    }
    const QStringList paths = DroppedPaths(event.mimeData());
    QPointer<FileListView> target(&list);
    QMetaObject::invokeMethod(
        &list,
        [target, paths] {
            if (target) {
                DropOnFileList(*target, paths);
            }
        },
        Qt::QueuedConnection);
}
