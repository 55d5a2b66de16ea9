/*
 * Holds the dialog layer in use and the shared caption, and sends the shorthand boxes through
 * dialogs(), so that one setDialogs() call redirects them all, error reports included once they
 * are routed here.
 */
#include "Dialogs.h"

#include "ErrorTrap.h"
#include "QtDialogs.h"

namespace {

QtDialogs qtDialogs;
Dialogs* current = &qtDialogs;
QString appTitle = QStringLiteral("Quorvane");

class DialogReporter : public ErrorReporter {
public:
    void showErrorReport(const QString& text) override { showErrorReportBox(text); }
};
DialogReporter dialogReporter;

}  // namespace

Dialogs& dialogs() {
    return *current;
}
void setDialogs(Dialogs* replacement) {
    // The layer is not owned; a replacement must stay alive until it is replaced in turn.
    current = replacement ? replacement : &qtDialogs;
}

QString AppTitle() {
    return appTitle;
}
void setAppTitle(const QString& title) {
    appTitle = title;
}

void showMessage(const QString& text) {
    dialogs().messageBox(text, MessageButtons::Ok, MessageIcon::None, AppTitle());
}

bool askYesNo(const QString& text) {
    return dialogs().messageBox(text, MessageButtons::YesNo, MessageIcon::Question, AppTitle()) ==
           MessageAnswer::Yes;
}

void showCritical(const QString& text, const QString& caption) {
    dialogs().messageBox(text, MessageButtons::Ok, MessageIcon::Critical, caption);
}

void showErrorReportBox(const QString& text) {
    dialogs().messageBox(text, MessageButtons::Ok, MessageIcon::Exclamation,
                         QStringLiteral("Application Error"));
}

void routeErrorReportsToDialogs() {
    // The reporter has static storage, so the pointer handed over stays valid while the program
    // runs.
    setErrorReporter(&dialogReporter);
}
