#include "AddFolder.h"

#include <QStringList>
#include <exception>

#include "Events.h"
#include "Failure.h"
#include "FileList.h"
#include "FolderWalk.h"
#include "PathHelpers.h"

namespace {

// Hidden plus archive and nothing else: the files that a careless tool left behind.
constexpr std::int32_t SkippedAttributeWord = FileAttribute::Hidden | FileAttribute::Archive;

template <class Body>
void runGuarded(const AddFailureSink& onFailure, Body&& body) {
    QString description;
    try {
        body();
        return;
    } catch (const Failure& failure) {
        description = failure.description;
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
    }
    if (onFailure) {
        onFailure(description);
    }
}

}  // namespace

const FolderSource& diskFolderSource() {
    static const FolderSource disk{
        GetSubDirectories2016,
        GetFilesInFolder,
        FileAttributes,
    };
    return disk;
}

bool AcceptsFoundFile(const QString& name, const QString& path, const FolderSource& source) {
    if (name.startsWith(QLatin1Char('~'))) {
        return false;
    }
    // The listing has just seen the file. Its word can be 34 only with the hidden bit, which
    // stands for a hidden name, so only such a file is asked: a large tree costs no query a file.
    return !IsHiddenName(name) || source.attributes(path) != SkippedAttributeWord;
}

bool AddFolderTree(FileListView& list, const QString& folder, const QString& pattern,
                   const AddFailureSink& onFailure, const FolderSource& source) {
    const QChar separator = pathSeparator();
    QStringList folders{folder + separator};
    runGuarded(onFailure, [&] { source.walk(folders, true); });
    if (programClosing()) {
        return false;
    }

    for (const QString& found : folders) {
        if (programClosing()) {
            return false;
        }
        const QString dir = found.left(found.size() - 1);
        QStringList names;
        runGuarded(onFailure, [&] { names = source.listFiles(dir, pattern); });
        // Position 0 is the listing's placeholder; the names stand at 1 to n. The folder's
        // accepted files go into the list in one step.
        QStringList accepted;
        for (qsizetype i = 1; i < names.size(); ++i) {
            const QString& name = names[i];
            runGuarded(onFailure, [&] {
                const QString path = dir + separator + name;
                if (AcceptsFoundFile(name, path, source)) {
                    accepted.append(NormalizePath(path));
                }
            });
        }
        FileList::appendAll(list, accepted);
    }
    return true;
}
