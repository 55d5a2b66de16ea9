#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "Dialogs.h"

// The dialog layer's test side: scripted answers, and a record of everything that was shown.
// Unanswered boxes get OK / No / the empty text (a cancel), so a test never waits.
class FakeDialogs : public Dialogs {
public:
    enum class Kind { Message, Input, OpenChooser, SaveChooser, FolderChooser };
    struct Shown {
        Kind kind;
        QString text;  // message text, input prompt or chooser title
        QString caption;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
        QString defaultText;         // input box default; folder chooser start folder
        FileChooserRequest request;  // choosers
    };

    FakeDialogs();            // installs itself as the dialog layer
    ~FakeDialogs() override;  // restores the Qt dialogs

    // Queue answers, consumed in order by boxes of that kind.
    void answerNextMessage(MessageAnswer answer) { messageAnswers.push_back(answer); }
    void answerNextInput(const QString& text) { inputAnswers.push_back(text); }
    void answerNextOpenChooser(const QString& result) { openAnswers.push_back(result); }
    void answerNextSaveChooser(const QString& result) { saveAnswers.push_back(result); }
    void answerNextFolderChooser(const QString& result) { folderAnswers.push_back(result); }
    // Runs when a box is shown, before it answers (a test can act "during" a dialog).
    std::function<void(const Shown&)> onShow;

    QList<Shown> shown;
    QStringList messageTexts() const;  // texts of every message box, in order
    QStringList errorReports() const;  // texts of every "Application Error" box
    void clear() { shown.clear(); }

    MessageAnswer messageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                             const QString& caption) override;
    QString inputBox(const QString& prompt, const QString& caption,
                     const QString& defaultText) override;
    QString openFileChooser(const FileChooserRequest& request) override;
    QString saveFileChooser(const FileChooserRequest& request) override;
    QString browseForFolder(QWidget* owner, const QString& prompt,
                            const QString& startFolder) override;

private:
    void record(const Shown& entry);
    std::deque<MessageAnswer> messageAnswers;
    std::deque<QString> inputAnswers, openAnswers, saveAnswers, folderAnswers;
};
