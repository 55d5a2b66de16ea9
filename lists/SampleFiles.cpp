/*
 * Stores the sample files' paths as one scrambled setting and later turns it back into entries of
 * the file list. Saving and loading must share the key and the "|" joint, or a stored snapshot no
 * longer splits into its paths. Scrambling lets window events run, so both test programClosing()
 * before they use the result.
 */
#include "SampleFiles.h"

#include "Desktop.h"
#include "Dialogs.h"
#include "Events.h"
#include "FileList.h"
#include "FileListFilters.h"
#include "FolderWalk.h"
#include "PathHelpers.h"
#include "SampleScrambler.h"
#include "SettingsStore.h"

namespace {

const QChar PathJoint = QLatin1Char('|');

QString samplesFolder() {
    return programFile(QStringLiteral("Samples"));
}

}  // namespace

QStringList SnapshotPaths(const QString& snapshot, const QString& samplesFolderPath) {
    if (snapshot.isEmpty()) {
        return {};
    }
    // Every path begins with the samples folder of the start that took the snapshot, and a name
    // holds no "/": so a joint is a "|" followed by that folder, or at least by a "/".
    const QString prefix = samplesFolderPath + QLatin1Char('/');
    // With the folder "/a", "/a/x|/a/y|b" has the joint "|/a/", found at 4. That gives "/a/x" and
    // "/a/y|b"; the second "|" is part of a name.
    const QString joint = PathJoint + (snapshot.startsWith(prefix) ? prefix : QStringLiteral("/"));
    QStringList paths;
    qsizetype from = 0;
    for (qsizetype at = snapshot.indexOf(joint); at >= 0; at = snapshot.indexOf(joint, from)) {
        paths << snapshot.mid(from, at - from);
        // Skips only the "|", since the rest of the joint begins the next path.
        from = at + 1;
    }
    paths << snapshot.mid(from);
    return paths;
}

void SaveSampleSnapshot() {
    const QString folder = samplesFolder();
    const QStringList names = GetFilesInFolder(folder, QStringLiteral("*.*"));
    QStringList paths;
    // Starts at 1: element 0 is not taken as a name.
    for (int i = 1; i < names.size(); ++i) {
        paths << folder + QLatin1Char('/') + names[i];
    }
    const QString scrambled = ScrambleText(paths.join(PathJoint), ScrambleKey);
    if (programClosing()) {
        return;
    }
    SettingsStore::instance().write(SettingsKey::Snapshot, scrambled);
}

void LoadSampleFiles(FileListView& list) {
    const QString stored =
        SettingsStore::instance().read(SettingsKey::Snapshot, SettingsDefault::Snapshot);
    const QString snapshot = UnscrambleText(stored, ScrambleKey);
    if (programClosing()) {
        return;
    }
    for (const QString& part : SnapshotPaths(snapshot, samplesFolder())) {
        // Tested against the list as it grows, so a path that the snapshot holds twice is added
        // once.
        if (PathExists(part) && !IsInList(list, part)) {
            FileList::append(list, part);
        }
    }
    const MessageAnswer answer = dialogs().messageBox(
        QStringLiteral("Would you like this software to open the folder where these sample files "
                       "are stored (so that you can view them before working with them)?"),
        MessageButtons::YesNo, MessageIcon::None, AppTitle());
    if (answer == MessageAnswer::Yes) {
        shell().openFolder(samplesFolder() + QLatin1Char('/'));
    }
}
