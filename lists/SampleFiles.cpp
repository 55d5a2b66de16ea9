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

void SaveSampleSnapshot() {
    const QString folder = samplesFolder();
    const QStringList names = GetFilesInFolder(folder, QStringLiteral("*.*"));
    QStringList paths;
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
    const QStringList parts = snapshot.isEmpty() ? QStringList() : snapshot.split(PathJoint);
    for (const QString& part : parts) {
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
