#pragma once

#include <QDialog>
#include <QIcon>
#include <functional>

#include "SetList.h"
#include "WindowPointer.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The "Load Sets" dialog: reads a text file whose lines hold a find text and a replacement text
// joined by a separator of the user's choice, and appends each set to the main window's SetList.
// It is made anew for every showing; its separator is remembered in the settings.
class Form2 : public QDialog {
    Q_OBJECT
public:
    // icon: the application's icon, which the dialog shows as its own.
    Form2(SetList sets, const QIcon& icon, QWidget* parent = nullptr);
    ~Form2() override;

    WindowPointer& pointer() { return pointer_; }

    // Shows the dialog modally and returns when it has closed. Tests replace the modal loop
    // with a runner that works the dialog and returns, so none of them waits on it.
    int showModal();
    using ModalRunner = std::function<int(Form2&)>;
    static void setModalRunner(ModalRunner runner);  // empty restores exec()

    // Controls, named as in the dialog's design (owned through Qt's parent chain).
    QLabel* Label1[2] = {nullptr, nullptr};  // "File To Load:", "Separator:"
    QLineEdit* Text1 = nullptr;              // the path of the file to load
    QLineEdit* Text2 = nullptr;              // the separator
    QPushButton* PushButton1 = nullptr;      // "Load"
    QPushButton* PushButton2 = nullptr;      // "Cancel"
    QPushButton* PushButton16 = nullptr;     // "..."
    QPushButton* PushButton3 = nullptr;      // "?"

    // Set-up, run by the constructor: colours, icon, hand pointer, remembered separator.
    void Form_Load();

    void PushButton1_Click();   // "Load"
    void PushButton16_Click();  // "..."
    void PushButton3_Click();   // "?"
    void PushButton2_Click();   // "Cancel"
    void Text2_Change();

    // The pointer rule: the default pointer over the background, the hand over the buttons.
    void Form_MouseMove();
    void PushButton1_MouseMove();
    void PushButton2_MouseMove();
    void PushButton16_MouseMove();
    void PushButton3_MouseMove();

    // The text of "?".
    static QString separatorHelpText();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();  // Form2Layout.cpp
    void connectHandlers();
    void pointTo(int pointerValue);

    SetList sets_;
    QIcon icon_;
    WindowPointer pointer_{this};
};
