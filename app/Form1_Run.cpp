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

// Where results go, read from the window's controls at every write.
class WindowOutputOptions : public OutputOptions {
public:
    explicit WindowOutputOptions(const Form1& window) : window_(window) {}
    OutputPlacement outputPlacement() const override {
        return window_.Option5->isChecked() ? OutputPlacement::OverOriginal
                                            : OutputPlacement::IntoOutputFolder;
    }
    QString outputFolder() const override { return window_.Text3->text(); }

private:
    const Form1& window_;
};

// The pair and the find mode are read anew for each file: a change made while the run handles
// events applies from the next file on.
void replaceWithPair(const Form1& window, const OutputOptions& options, const QString& path) {
    if (FileSize2(path) <= 0) {
        return;  // empty, missing or unreadable files are skipped silently
    }
    const QString findText = window.Text1->text();
    const QString replaceText = window.Text2->text();
    if (window.Option1->isChecked()) {
        ReplaceTextInFileFieldOnly(options, path, findText, replaceText);
    } else if (window.Option2->isChecked()) {
        ReplaceTextInFileDataOnly(options, path, findText, replaceText);
    } else if (window.Option3->isChecked()) {
        ReplaceTextInFile(options, path, findText, replaceText);
    }
}

// Each position from 1 to the count taken at the start; false when the window was closed.
bool walkFileList(Form1& window, ErrorTrap& trap, bool singleTab, const OutputOptions& options) {
    // Entries are read by position as the walk reaches them, so no reorder may happen under the
    // walk: the drag code leaves the list alone while this lock is held.
    FileList::OrderLock orderLock(*window.ListView1);
    const int n = FileList::count(*window.ListView1);
    for (int i = 1; i <= n; ++i) {
        if (!DoEvents()) {
            return false;
        }
        // A position whose entry was removed meanwhile fails here and is skipped.
        trap.step(8, [&] {
            const QString path = FileList::entryText(*window.ListView1, i);
            if (singleTab) {
                replaceWithPair(window, options, path);
            } else {
                // The set list as it stands when this file is reached.
                const SetList sets(*window.Combo1, *window.Combo2);
                ReplaceTextInFileCombo(options, path, sets.findTexts(), sets.replaceTexts());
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
    bool refused = false;
    trap.step(3, [&] {
        if (Text1->text().isEmpty()) {
            showMessage(QStringLiteral("You forgot to input find what."));
            refused = true;
        }
    });
    if (refused) {
        return;
    }
    trap.step(4, [&] {
        if (!Option5->isChecked() && !FolderExists(Text3->text())) {
            showMessage(QStringLiteral("Folder does not exist. Please select another folder."));
            refused = true;
        }
    });
    if (refused) {
        return;
    }

    int tab = -1;
    trap.step(5, [&] { tab = TabControl1->currentIndex(); });
    if (tab != 0 && tab != 1) {
        return;
    }
    const bool singleTab = tab == 0;
    const WindowOutputOptions options(*this);

    trap.step(6, [&] { pointer().set(WindowPointer::Busy); });
    bool empty = false;
    trap.step(7, [&] {
        if (FileList::count(*ListView1) == 0) {
            showMessage(QStringLiteral("No files added."));
            empty = true;
        }
    });
    if (!empty && !walkFileList(*this, trap, singleTab, options)) {
        return;  // the window was closed: the program ends before the next file
    }
    if (!empty) {
        trap.step(9, [&] { showMessage(QStringLiteral("Done.")); });
    }
    trap.step(10, [&] { pointer().set(WindowPointer::Default); });
}
