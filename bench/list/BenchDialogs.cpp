/*
 * Answers each dialog at once, so that a timed command does not wait for a user. Input boxes, the
 * open chooser and the folder chooser take the next text from their own queues, which a case fills
 * beforehand, and each call adds to boxesShown for a later check.
 */
#include "ListBench.h"

namespace {
QString takeFront(std::deque<QString>& answers) {
    if (answers.empty()) {
        return QString();
    }
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}
}  // namespace

MessageAnswer BenchDialogs::messageBox(const QString&, MessageButtons buttons, MessageIcon,
                                       const QString&) {
    ++boxesShown;
    return buttons == MessageButtons::YesNo ? questionAnswer : MessageAnswer::Ok;
}

QString BenchDialogs::inputBox(const QString&, const QString&, const QString&) {
    ++boxesShown;
    return takeFront(inputAnswers);
}

QString BenchDialogs::openFileChooser(const FileChooserRequest&) {
    ++boxesShown;
    return takeFront(openChooserAnswers);
}

QString BenchDialogs::saveFileChooser(const FileChooserRequest&) {
    ++boxesShown;
    // This chooser has no queue, so the result is the empty text whatever a case has prepared.
    return QString();
}

QString BenchDialogs::browseForFolder(QWidget*, const QString&, const QString&) {
    ++boxesShown;
    return takeFront(folderAnswers);
}
