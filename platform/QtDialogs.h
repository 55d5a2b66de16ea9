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

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|" becomes Qt's "Text Files (*.txt) (*.txt);;All
// Files (*.*) (*)": each description as given, with the patterns Qt reads in brackets behind it
// ("*.*" as "*", every file); the chooser hides those brackets, so it shows the descriptions.
QString qtFilterFromClassic(const QString& classicFilter);

// The title, start folder and filter of a request on Qt's file chooser.
class QFileDialog;
void configureFileChooser(QFileDialog& chooser, const FileChooserRequest& request);
