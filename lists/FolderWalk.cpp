#include "FolderWalk.h"

#include <sys/stat.h>

#include <QRegularExpression>
#include <QSet>

#include "Dialogs.h"
#include "ErrorTrap.h"
#include "Events.h"
#include "Failure.h"
#include "FileBytes.h"
#include "FolderListing.h"
#include "PathHelpers.h"

namespace {

// The chooser's start folder, kept from the call until the chooser has opened on it.
QString BrowseStartFolder;

const QChar Separator = QLatin1Char('/');

QString withSeparator(const QString& folder) {
    return folder.endsWith(Separator) ? folder : folder + Separator;
}

// A folder of a hidden name stands for a hidden system folder here (22, or 1046 for a link), and
// it is left out read-only or not (then 23 or 1047), as the chooser hides it: the name tells it
// without asking the file system. The caller's own folders are walked whatever their names.
bool passesNameTest(const QString& name) {
    return name != QStringLiteral(".") && name != QStringLiteral("..") && !IsHiddenName(name) &&
           !HasInvalidNameChars(name);
}

// One walk over a collection and every level below it. It remembers which folders it has met,
// so a link that leads back up the tree (or to a folder met before) cannot make it go round.
class Walk {
public:
    // Level by level, each folder examined once and appended once: a walk that appends every
    // deeper level again at each level above it grows with the cube of a deep chain's depth.
    void extend(QStringList& folders, bool recurse) {
        ErrorTrap trap(
            QStringLiteral("in BrunvelTitle2021/08/31.AddFolder.GetSubDirectories2016 "));
        QStringList level;
        examineAll(trap, folders, level);
        while (!stopped_ && recurse && !level.isEmpty()) {
            QStringList below;
            // A folder of this level that cannot be listed leaves it before it is appended.
            examineAll(trap, level, below);
            appendExisting(trap, level, folders);
            level.swap(below);
        }
        appendExisting(trap, level, folders);
    }

private:
    void examineAll(ErrorTrap& trap, QStringList& folders, QStringList& found) {
        const QStringList toExamine = folders;
        for (const QString& folder : toExamine) {
            if (stopped_) {
                return;
            }
            trap.step(1, [&] { examine(folder, folders, found); });
        }
    }

    void appendExisting(ErrorTrap& trap, const QStringList& found, QStringList& folders) {
        for (const QString& folder : found) {
            if (stopped_) {
                return;
            }
            trap.step(3, [&] {
                if (FolderExists(folder) && handleEvents()) {
                    folders.append(folder);
                }
            });
        }
    }

    // Lets the window handle its events; false from the moment the program is closing.
    bool handleEvents() {
        if (!stopped_ && !DoEvents()) {
            stopped_ = true;
        }
        return !stopped_;
    }

    bool firstMeeting(const FolderIdentity& identity) {
        if (identity == FolderIdentity{}) {
            return true;  // unknown: nothing to compare
        }
        if (met_.contains(identity)) {
            return false;
        }
        met_.insert(identity);
        return true;
    }

    void examine(const QString& folder, QStringList& folders, QStringList& found) {
        FolderIdentity identity;
        if (!folderIdentity(folder, identity) || !handleEvents()) {
            return;  // no folder (any longer): it stays, and is not listed
        }
        firstMeeting(identity);
        const FolderListing listing = ListFolder(folder, EntryKinds::Folders);
        for (const FolderEntry& entry : listing.entries) {
            if (!entry.isFolder) {
                continue;
            }
            if (!handleEvents()) {
                return;
            }
            if (passesNameTest(entry.name) && firstMeeting(entry.identity)) {
                found.append(withSeparator(folder) + entry.name + Separator);
            }
        }
        if (listing.failure == ListingFailure::Permission ||
            listing.failure == ListingFailure::Missing) {
            folders.removeOne(folder);
        }
    }

    bool stopped_ = false;
    // A set, so that a tree of many thousand folders is not compared folder by folder.
    QSet<FolderIdentity> met_;
};

// A listing's pattern, made once per listing rather than once per name. The common "*.ext" is a
// plain ending, which spares a regular expression for each folder of a large tree.
class NamePattern {
public:
    explicit NamePattern(const QString& pattern)
        : any_(pattern == QStringLiteral("*") || pattern == QStringLiteral("*.*")) {
        if (any_) {
            return;
        }
        const QString rest = pattern.mid(1);
        if (pattern.startsWith(QLatin1Char('*')) && rest.startsWith(QLatin1Char('.')) &&
            !rest.contains(QLatin1Char('*')) && !rest.contains(QLatin1Char('?')) &&
            !rest.contains(QLatin1Char('['))) {
            ending_ = rest;
            return;
        }
        whole_ = QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
        // As on the classic desktop, "name.*" also matches the name without any extension.
        if (pattern.endsWith(QStringLiteral(".*"))) {
            bare_ = QRegularExpression::fromWildcard(pattern.chopped(2), Qt::CaseInsensitive);
        }
    }

    bool matches(const QString& name) const {
        if (any_) {
            return true;
        }
        if (!ending_.isEmpty()) {
            return name.endsWith(ending_, Qt::CaseInsensitive);
        }
        return whole_.match(name).hasMatch() ||
               (!bare_.pattern().isEmpty() && bare_.match(name).hasMatch());
    }

private:
    bool any_;
    QString ending_;
    QRegularExpression whole_;
    QRegularExpression bare_;
};

}  // namespace

QString BrowseForFolder(QWidget* owner, const QString& prompt, const QString& startFolder) {
    BrowseStartFolder = startFolder;
    QString chosen = dialogs().browseForFolder(owner, prompt, BrowseStartFolder);
    while (chosen.size() > 1 && chosen.endsWith(Separator)) {
        chosen.chop(1);
    }
    return chosen;
}

void GetSubDirectories2016(QStringList& folders, bool recurse) {
    Walk().extend(folders, recurse);
}

bool HasInvalidNameChars(const QString& name) {
    // Every character may stand in a name of this file system but the separator and NUL.
    return name.contains(Separator) || name.contains(QChar(0));
}

QStringList GetFilesInFolder(const QString& folder, const QString& pattern) {
    const QString base = withSeparator(folder);
    const FolderListing listing = ListFolder(base, EntryKinds::Files);
    if (listing.failure == ListingFailure::Permission || listing.failure == ListingFailure::Other) {
        fail(listing.description + QStringLiteral(": ") + folder);
    }
    const NamePattern wanted(pattern);
    QStringList names{QString()};
    for (const FolderEntry& entry : listing.entries) {
        // The listing has already told a regular file, which is all FileExistsApi asks.
        if (entry.isFile && wanted.matches(entry.name)) {
            names.append(entry.name);
        }
    }
    return names;
}

bool FileExistsApi(const QString& path) {
    // Existence alone, as a handle without access rights tells it: a file the user may not read is
    // still a file (the run passes over it). Nothing is opened, so nothing can hang on it.
    const QByteArray encoded = textio::systemPath(path);
    struct stat info {};
    return !encoded.isEmpty() && stat(encoded.constData(), &info) == 0 && S_ISREG(info.st_mode);
}
