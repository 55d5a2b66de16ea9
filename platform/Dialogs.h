#pragma once

#include <QString>

class QWidget;

// The program's one dialog layer: every message box, input box and chooser goes through it, so
// that tests can answer them (tests/support/FakeDialogs.h) and no test waits on a real dialog.
enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Question, Exclamation, Critical };
enum class MessageAnswer { Ok, Yes, No };

// One open or save chooser. filter is in the classic form "Description|*.a;*.b|...|".
struct FileChooserRequest {
    QString title;
    QString filter;
    QString initialFolder;
    bool multiSelect = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MessageAnswer messageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                                     const QString& caption) = 0;
    // The typed text; the empty text when the user cancels.
    virtual QString inputBox(const QString& prompt, const QString& caption,
                             const QString& defaultText) = 0;
    // The empty text on cancel; one path; or the folder and the names separated by NUL.
    virtual QString openFileChooser(const FileChooserRequest& request) = 0;
    // The chosen path, or the empty text on cancel. It asks nothing about overwriting.
    virtual QString saveFileChooser(const FileChooserRequest& request) = 0;
    // The chosen folder without a trailing separator (except the root), or the empty text.
    virtual QString browseForFolder(QWidget* owner, const QString& prompt,
                                    const QString& startFolder) = 0;
};

// The dialog layer in use: the Qt one unless a test installed another.
Dialogs& dialogs();
void setDialogs(Dialogs* replacement);  // nullptr restores the Qt dialogs

// The caption of every box that names no other: "Quorvane" until SetAppTitle sets it.
QString AppTitle();
void setAppTitle(const QString& title);

// Shorthands for the common boxes.
void showMessage(const QString& text);                           // OK, no icon, AppTitle
bool askYesNo(const QString& text);                              // Yes/No, question icon
void showCritical(const QString& text, const QString& caption);  // OK, critical icon
// The "Application Error" box with the exclamation icon.
void showErrorReportBox(const QString& text);

// Installs the dialog layer as the sink of every error report.
void routeErrorReportsToDialogs();
