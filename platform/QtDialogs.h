#pragma once

#include "Dialogs.h"

// The dialog layer's production side, on Qt Widgets.
class QtDialogs : public Dialogs {
public:
    MessageAnswer messageBox(const QString& text, MessageButtons buttons, MessageIcon icon,
                             const QString& caption) override;
    QString inputBox(const QString& prompt, const QString& caption,
                     const QString& defaultText) override;
    QString openFileChooser(const FileChooserRequest& request) override;
    QString saveFileChooser(const FileChooserRequest& request) override;
    QString browseForFolder(QWidget* owner, const QString& prompt,
                            const QString& startFolder) override;
};

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|" becomes Qt's "Text Files (*.txt);;All Files
// (*.*)": the patterns in brackets behind each name, shown once.
QString qtFilterFromClassic(const QString& classicFilter);
