#include "Dialogs.h"
#include "ErrorTrap.h"
#include "FileList.h"
#include "FileListFilters.h"
#include "FileListView.h"
#include "Form1.h"

namespace {

// "Remove Filenames Contain. X" and "Remove Filenames Not Cont. X": one command in two forms.
void runNameFilter(Form1& window, const QString& procedure, const QString& prompt,
                   bool (*filter)(FileListView&, const QString&)) {
    ErrorTrap trap(procedureTag(QStringLiteral("Form1"), procedure));
    QString answer;
    trap.step(1, [&] { answer = dialogs().inputBox(prompt, AppTitle(), QString()); });
    if (answer.isEmpty()) {
        return;  // Cancel, or nothing typed: nothing changes, the pointer included
    }
    trap.step(2, [&] { window.pointer().set(WindowPointer::Busy); });
    bool finished = true;
    trap.step(3, [&] { finished = filter(*window.ListView1, answer); });
    if (!finished) {
        return;  // the window was closed while the filter handled events
    }
    // The arrow, not the default pointer; the pointer rule takes over at the next move.
    trap.step(4, [&] { window.pointer().set(WindowPointer::Arrow); });
}

}  // namespace

void Form1::PushButton17_Click() {
    runNameFilter(*this, QStringLiteral("PushButton17_Click"),
                  QStringLiteral("Remove entries containing: "), &RemoveEntriesContaining);
}

void Form1::PushButton11_Click() {
    runNameFilter(*this, QStringLiteral("PushButton11_Click"),
                  QStringLiteral("Remove entries not containing: "), &RemoveEntriesNotContaining);
}

void Form1::PushButton2_Click() {
    ErrorTrap trap(procedureTag(QStringLiteral("Form1"), QStringLiteral("PushButton2_Click")));
    if (pointer().isBusy()) {
        return;
    }
    trap.step(1, [&] { FileList::clear(*ListView1); });
}

void Form1::ListView1_DblClick() {
    // No trap here: an empty list or no selection simply does nothing.
    if (pointer().isBusy() || FileList::count(*ListView1) == 0) {
        return;
    }
    const int position = FileList::positionOf(*ListView1, FileList::selectedEntry(*ListView1));
    if (position > 0) {
        FileList::removeAt(*ListView1, position);
    }
}
