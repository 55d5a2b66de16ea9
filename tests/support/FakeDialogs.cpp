/*
 * Stands in for the dialog layer while the object lives: the constructor installs it and routes
 * error reports to it, and the destructor undoes both. A box is first recorded and announced to
 * onShow, and only then takes its answer from the queue for its kind. A hook can therefore still
 * queue the answer to the very box being shown.
 */
#include "FakeDialogs.h"

#include "ErrorTrap.h"

namespace {
template <class T>
T takeOr(std::deque<T>& queue, T fallback) {
    if (queue.empty()) {
        return fallback;
    }
    // Copied out first, since pop_front destroys the element and returns nothing.
    T value = queue.front();
    queue.pop_front();
    return value;
}
}  // namespace

FakeDialogs::FakeDialogs() {
    setDialogs(this);
    routeErrorReportsToDialogs();
}

FakeDialogs::~FakeDialogs() {
    setDialogs(nullptr);
    setErrorReporter(nullptr);
}

void FakeDialogs::record(const Shown& entry) {
    // Appended before the hook runs, so onShow already finds the box in shown.
    shown.append(entry);
    if (onShow) {
        onShow(entry);
    }
}

QStringList FakeDialogs::messageTexts() const {
    QStringList texts;
    for (const Shown& s : shown) {
        if (s.kind == Kind::Message) {
            texts << s.text;
        }
    }
    return texts;
}

QStringList FakeDialogs::errorReports() const {
    QStringList texts;
    for (const Shown& s : shown) {
        // The caption alone marks an error report, so an ordinary message box with this caption
        // counts too.
        if (s.kind == Kind::Message && s.caption == QStringLiteral("Application Error")) {
            texts << s.text;
        }
    }
    return texts;
}

MessageAnswer FakeDialogs::messageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                                      const QString& caption) {
    record({Kind::Message, text, caption, icon, buttons, {}, {}});
    const MessageAnswer fallback =
        buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    MessageAnswer answer = takeOr(messageAnswers, fallback);
    // A box with only an OK button still uses up a queued answer: a queued No is consumed here and
    // comes back as Ok.
    if (buttons == MessageButtons::Ok) {
        answer = MessageAnswer::Ok;
    }
    return answer;
}

QString FakeDialogs::inputBox(const QString& prompt, const QString& caption,
                              const QString& defaultText) {
    record({Kind::Input, prompt, caption, MessageIcon::None, MessageButtons::Ok, defaultText, {}});
    return takeOr(inputAnswers, QString());
}

QString FakeDialogs::openFileChooser(const FileChooserRequest& request) {
    record(
        {Kind::OpenChooser, request.title, {}, MessageIcon::None, MessageButtons::Ok, {}, request});
    return takeOr(openAnswers, QString());
}

QString FakeDialogs::saveFileChooser(const FileChooserRequest& request) {
    record(
        {Kind::SaveChooser, request.title, {}, MessageIcon::None, MessageButtons::Ok, {}, request});
    return takeOr(saveAnswers, QString());
}

QString FakeDialogs::browseForFolder(QWidget*, const QString& prompt, const QString& startFolder) {
    record(
        {Kind::FolderChooser, prompt, {}, MessageIcon::None, MessageButtons::Ok, startFolder, {}});
    return takeOr(folderAnswers, QString());
}
