#include <QStringList>

#include "AddFiles.h"
#include "AddFolder.h"
#include "Dialogs.h"
#include "ErrorTrap.h"
#include "Events.h"
#include "ExtensionTest.h"
#include "FileList.h"
#include "FileListView.h"
#include "FolderWalk.h"
#include "Form1.h"
#include "SettingsStore.h"

namespace {
ErrorTrap commandTrap(const char* procedure) {
    return ErrorTrap(procedureTag(QStringLiteral("Form1"), QLatin1String(procedure)));
}
}  // namespace

// "Add VCF File(s)": the picked files themselves, then the extension test over the whole list,
// also after a cancel.
void Form1::PushButton13_Click() {
    ErrorTrap trap = commandTrap("PushButton13_Click");
    QString chosen;
    trap.step(1, [&] { chosen = dialogs().openFileChooser(AddFilesChooserRequest()); });
    if (!FitsChooserNameBuffer(chosen)) {
        showMessage(TooManyFilesMessage());
        return;
    }
    QStringList paths;
    trap.step(2, [&] { paths = ChosenPaths(chosen); });
    for (const QString& path : paths) {
        trap.step(3, [&] { FileList::append(*ListView1, path); });
    }
    trap.step(4, [&] { ValidateListFiles(*ListView1); });
}

// "Add All VCF File(s) In Folder": the chosen folder's tree, under the busy pointer.
void Form1::PushButton3_Click() {
    ErrorTrap trap = commandTrap("PushButton3_Click");
    QString startFolder;
    trap.step(1, [&] {
        startFolder =
            SettingsStore::instance().read(SettingsKey::LastFolder, SettingsDefault::LastFolder);
    });
    QString chosen;
    trap.step(2, [&] {
        chosen = BrowseForFolder(this, QStringLiteral("Please select folder:"), startFolder);
    });
    if (!chosen.isEmpty()) {
        trap.step(3, [&] { SettingsStore::instance().write(SettingsKey::LastFolder, chosen); });
        trap.step(4, [&] { pointer().set(WindowPointer::Busy); });
        bool finished = true;
        trap.step(5, [&] {
            finished =
                AddFolderTree(*ListView1, chosen, QStringLiteral("*.vcf"),
                              [&](const QString& description) { trap.report(5, description); });
        });
        if (!finished || programClosing()) {
            return;  // the window closed during the walk: the program is ending
        }
        trap.step(6, [&] { pointer().set(WindowPointer::Default); });
    }
    trap.step(7, [&] { ValidateListFiles(*ListView1); });
}

// "Load List Of Files From File": the paths named in each chosen list file, no extension test.
void Form1::PushButton9_Click() {
    ErrorTrap trap = commandTrap("PushButton9_Click");
    QString chosen;
    trap.step(1, [&] {
        chosen = dialogs().openFileChooser(LoadListsChooserRequest());
        if (!FitsChooserNameBuffer(chosen)) {
            chosen.clear();
            fail(QStringLiteral("The chosen names do not fit the file chooser's name buffer"));
        }
    });
    if (chosen.isEmpty()) {
        return;
    }
    QStringList listFiles;
    trap.step(2, [&] { listFiles = ChosenPaths(chosen); });
    trap.step(3, [&] { pointer().set(WindowPointer::Busy); });
    // Each list file on its own: one that cannot be read does not keep the others out.
    for (const QString& listFile : listFiles) {
        trap.step(4, [&] { LoadListFromFile(*ListView1, listFile); });
    }
    trap.step(5, [&] { pointer().set(WindowPointer::Default); });
}
