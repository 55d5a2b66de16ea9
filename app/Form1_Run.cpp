#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "Dialogs.h"
#include "ErrorTrap.h"
#include "Events.h"
#include "FileList.h"
#include "FileListView.h"
#include "Form1.h"
#include "PathHelpers.h"
#include "ReplaceText.h"
#include "SetList.h"

namespace {

enum class FindMode { None, FieldsOnly, ValuesOnly, FieldsAndValues };

// What the window held when "Start Replacing" was pressed. The run works on this alone, so
// whatever the user changes while the run handles events is for the next run.
struct RunInput {
    QStringList paths;  // the file list's entries, in list order
    int tab = -1;
    FindMode findMode = FindMode::None;
    QString findText;
    QString replaceText;
    QStringList setFindTexts;
    QStringList setReplaceTexts;
    OutputPlacement placement = OutputPlacement::IntoOutputFolder;
    QString outputFolder;
};

RunInput takeRunInput(const Form1& window) {
    RunInput input;
    const int n = FileList::count(*window.ListView1);
    input.paths.reserve(n);
    for (int i = 1; i <= n; ++i) {
        input.paths << FileList::entryText(*window.ListView1, i);
    }
    input.tab = window.TabControl1->currentIndex();
    // Tested in the order fields only, values only, whole text: the first chosen decides.
    input.findMode = window.Option1->isChecked()   ? FindMode::FieldsOnly
                     : window.Option2->isChecked() ? FindMode::ValuesOnly
                     : window.Option3->isChecked() ? FindMode::FieldsAndValues
                                                   : FindMode::None;
    input.findText = window.Text1->text();
    input.replaceText = window.Text2->text();
    input.setFindTexts = SetList::findTexts(*window.Combo1);
    input.setReplaceTexts = SetList::replaceTexts(*window.Combo2);
    input.placement = window.Option5->isChecked() ? OutputPlacement::OverOriginal
                                                  : OutputPlacement::IntoOutputFolder;
    input.outputFolder = window.Text3->text();
    return input;
}

void replaceWithPair(const RunInput& input, const OutputOptions& options, const QString& path) {
    if (FileSize2(path) <= 0) {
        return;  // empty, missing or unreadable files are skipped silently
    }
    switch (input.findMode) {
        case FindMode::FieldsOnly:
            ReplaceTextInFileFieldOnly(options, path, input.findText, input.replaceText);
            break;
        case FindMode::ValuesOnly:
            ReplaceTextInFileDataOnly(options, path, input.findText, input.replaceText);
            break;
        case FindMode::FieldsAndValues:
            ReplaceTextInFile(options, path, input.findText, input.replaceText);
            break;
        case FindMode::None:
            break;  // no mode chosen: the file is left alone
    }
}

// Every path taken at the start, once each, in order; false when the window was closed.
bool walkFileList(ErrorTrap& trap, const RunInput& input, const OutputOptions& options) {
    for (const QString& path : input.paths) {
        if (!DoEvents()) {
            return false;
        }
        trap.step(8, [&] {
            if (input.tab == 0) {
                replaceWithPair(input, options, path);
            } else {
                ReplaceTextInFileCombo(options, path, input.setFindTexts, input.setReplaceTexts);
            }
        });
    }
    return true;
}

}  // namespace

void Form1::PushButton1_Click() {
    if (RunInProgress) {
        return;  // a second click while the run handles events between two files
    }
    RunInProgress = true;
    struct EndOfRun {
        bool& flag;
        ~EndOfRun() { flag = false; }
    } endOfRun{RunInProgress};

    ErrorTrap trap(procedureTag(QStringLiteral("Form1"), QStringLiteral("PushButton1_Click")));
    RunInput input;
    if (!trap.step(2, [&] { input = takeRunInput(*this); })) {
        return;
    }
    bool refused = false;
    trap.step(3, [&] {
        if (input.findText.isEmpty()) {
            showMessage(QStringLiteral("You forgot to input find what."));
            refused = true;
        }
    });
    if (refused) {
        return;
    }
    trap.step(4, [&] {
        if (input.placement != OutputPlacement::OverOriginal && !FolderExists(input.outputFolder)) {
            showMessage(QStringLiteral("Folder does not exist. Please select another folder."));
            refused = true;
        }
    });
    if (refused || (input.tab != 0 && input.tab != 1)) {
        return;
    }
    const FixedOutputOptions options(input.placement, input.outputFolder);

    trap.step(6, [&] { pointer().set(WindowPointer::Busy); });
    bool empty = false;
    trap.step(7, [&] {
        if (input.paths.isEmpty()) {
            showMessage(QStringLiteral("No files added."));
            empty = true;
        }
    });
    if (!empty && !walkFileList(trap, input, options)) {
        return;  // the window was closed: the program ends before the next file
    }
    if (!empty) {
        trap.step(9, [&] { showMessage(QStringLiteral("Done.")); });
    }
    trap.step(10, [&] { pointer().set(WindowPointer::Default); });
}
