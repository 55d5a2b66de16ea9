#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "Dialogs.h"

class Form1;

// quorvane-list-bench: times the file list's commands on the real main window, one measurement
// a case. A case lives in a file of its own and adds itself with registerListBenchCase, so a new
// measurement needs no change to the others.

// The dialog layer of the bench: every box answers at once, from the queues or by default
// (Yes to a question, the empty text to an input box or a chooser).
class BenchDialogs : public Dialogs {
public:
    std::deque<QString> inputAnswers;
    std::deque<QString> openChooserAnswers;
    std::deque<QString> folderAnswers;
    MessageAnswer questionAnswer = MessageAnswer::Yes;
    int boxesShown = 0;

    MessageAnswer messageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                             const QString& caption) override;
    QString inputBox(const QString& prompt, const QString& caption,
                     const QString& defaultText) override;
    QString openFileChooser(const FileChooserRequest& request) override;
    QString saveFileChooser(const FileChooserRequest& request) override;
    QString browseForFolder(QWidget* owner, const QString& prompt,
                            const QString& startFolder) override;
};

// What a case gets: a fresh, shown main window, the bench's dialogs, an empty work folder of
// its own and the number of entries asked for.
struct ListBenchContext {
    Form1& window;
    BenchDialogs& dialogs;
    QString workFolder;
    int entries;
};

struct ListBenchCase {
    QString name;   // for --case
    QString about;  // one line for --help
    // Builds the state to measure from (not timed).
    std::function<void(ListBenchContext&)> prepare;
    // The timed work.
    std::function<void(ListBenchContext&)> measure;
    // After the timed work (not timed): a text that says the work was not done as it should,
    // or the empty text.
    std::function<QString(ListBenchContext&)> check;
};

bool registerListBenchCase(const ListBenchCase& benchCase);
const std::vector<ListBenchCase>& listBenchCases();

// Helpers for cases.
// "/bench/folder<k>/card<i>.<extension>" for i from 1 to count, appended to the window's list.
void fillFileList(Form1& window, int count, const QString& extension);
QStringList benchPaths(int count, const QString& extension);
int fileListCount(Form1& window);
