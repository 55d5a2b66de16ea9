#include "FolderWalk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <cstdint>

#include "Cp1252.h"
#include "Dialogs.h"
#include "ErrorTrap.h"
#include "Events.h"
#include "Failure.h"
#include "FolderListing.h"
#include "PathHelpers.h"

namespace {

// The chooser's start folder, kept from the call until the chooser has opened on it.
QString BrowseStartFolder;

// Paths and names of this length or more are never walked.
constexpr int MaxPath = 260;
// Directory + system + hidden, and the same as a link: the folders a walk leaves alone.
constexpr std::int32_t HiddenSystemFolder = 22;
constexpr std::int32_t HiddenSystemLink = 1046;

const QChar Separator = QLatin1Char('/');

QString withSeparator(const QString& folder) {
    return folder.endsWith(Separator) ? folder : folder + Separator;
}

bool isRootFolder(const QString& folder) {
    return folder == QStringLiteral("/");
}

bool passesAttributeTest(const QString& folder) {
    if (isRootFolder(folder)) {
        return true;
    }
    // Without its trailing separator, so that a link is seen as the link it is.
    QString path = folder;
    while (path.size() > 1 && path.endsWith(Separator)) {
        path.chop(1);
    }
    const std::int32_t attributes = FileAttributes(path);
    return attributes != HiddenSystemFolder && attributes != HiddenSystemLink;
}

bool passesNameTest(const QString& name) {
    return name.size() < MaxPath && !HasInvalidNameChars(name) &&
           !name.contains(QLatin1Char('?')) && name != QStringLiteral(".") &&
           name != QStringLiteral("..");
}

// One walk over a collection and every level below it. It remembers which folders it has met,
// so a link that leads back up the tree (or to a folder met before) cannot make it go round.
class Walk {
public:
    void extend(QStringList& folders, bool recurse) {
        ErrorTrap trap(
            QStringLiteral("in BrunvelTitle2021/08/31.AddFolder.GetSubDirectories2016 "));
        QStringList found;
        const QStringList toExamine = folders;
        for (const QString& folder : toExamine) {
            if (stopped_) {
                return;
            }
            trap.step(1, [&] { examine(folder, folders, found); });
        }
        if (!stopped_ && recurse && !found.isEmpty()) {
            trap.step(2, [&] { extend(found, true); });
        }
        for (const QString& folder : found) {
            if (stopped_) {
                return;
            }
            trap.step(3, [&] {
                if (FolderExists(folder) && handleEvents() && passesAttributeTest(folder)) {
                    folders.append(folder);
                }
            });
        }
    }

private:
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
        if (!FolderExists(folder) || folder.size() >= MaxPath || !handleEvents()) {
            return;
        }
        FolderIdentity identity;
        if (folderIdentity(folder, identity)) {
            firstMeeting(identity);
        }
        if (!passesAttributeTest(folder)) {
            return;
        }
        const FolderListing listing = ListFolder(folder);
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

// A listing's pattern, made once per listing rather than once per name.
class NamePattern {
public:
    explicit NamePattern(const QString& pattern)
        : any_(pattern == QStringLiteral("*") || pattern == QStringLiteral("*.*")) {
        if (any_) {
            return;
        }
        whole_ = QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
        // As on the classic desktop, "name.*" also matches the name without any extension.
        if (pattern.endsWith(QStringLiteral(".*"))) {
            bare_ = QRegularExpression::fromWildcard(pattern.chopped(2), Qt::CaseInsensitive);
        }
    }

    bool matches(const QString& name) const {
        return any_ || whole_.match(name).hasMatch() ||
               (!bare_.pattern().isEmpty() && bare_.match(name).hasMatch());
    }

private:
    bool any_;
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
    // A character's windows-1252 code; one outside the code page converts to "?". Control codes,
    // 127 to 159 (such as the en dash and the euro sign) and "?" are refused.
    for (const QChar c : name) {
        int code = textio::cp1252Byte(c.unicode());
        if (code < 0) {
            code = '?';
        }
        if (code < 32 || (code >= 127 && code <= 159) || code == '?') {
            return true;
        }
    }
    return false;
}

QStringList GetFilesInFolder(const QString& folder, const QString& pattern) {
    const QString base = withSeparator(folder);
    const FolderListing listing = ListFolder(base);
    if (listing.failure == ListingFailure::Permission || listing.failure == ListingFailure::Other) {
        fail(listing.description + QStringLiteral(": ") + folder);
    }
    const NamePattern wanted(pattern);
    QStringList names{QString()};
    for (const FolderEntry& entry : listing.entries) {
        if (!entry.isFolder && wanted.matches(entry.name) && FileExistsApi(base + entry.name)) {
            names.append(entry.name);
        }
    }
    return names;
}

bool FileExistsApi(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info {};
    if (stat(encoded.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    // Non-blocking, so that a file swapped for a pipe in the meantime cannot hold us up.
    const int fd = open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    close(fd);
    return true;
}
