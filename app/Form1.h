#pragma once

#include <QWidget>
#include <memory>

#include "WindowPointer.h"

class FileListView;
class ListDrag;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SkinFramework;

// The main window. Its controls carry the names of the window's design, so that tests and
// readers find them by those names; each event handler is named after its control and event.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    WindowPointer& pointer() { return pointer_; }
    bool RunInProgress = false;

    // Controls (owned by the window through Qt's parent chain).
    FileListView* ListView1 = nullptr;
    QTabWidget* TabControl1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QFrame* Frame4 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QPushButton* PushButton1 = nullptr;   // "Start Replacing"
    QPushButton* PushButton2 = nullptr;   // "Clear List"
    QPushButton* PushButton3 = nullptr;   // "Add All VCF File(s) In Folder"
    QPushButton* PushButton4 = nullptr;   // "Clear" (sets)
    QPushButton* PushButton5 = nullptr;   // "Help"
    QPushButton* PushButton6 = nullptr;   // "Remove Selected Set"
    QPushButton* PushButton7 = nullptr;   // "Add Set"
    QPushButton* PushButton8 = nullptr;   // "Load Sample/Example Files"
    QPushButton* PushButton9 = nullptr;   // "Load List Of Files From File"
    QPushButton* PushButton10 = nullptr;  // "Load Sets"
    QPushButton* PushButton11 = nullptr;  // "Remove Filenames Not Cont. X"
    QPushButton* PushButton12 = nullptr;  // "Save Sets"
    QPushButton* PushButton13 = nullptr;  // "Add VCF File(s)"
    QPushButton* PushButton14 = nullptr;  // "..."
    QPushButton* PushButton17 = nullptr;  // "Remove Filenames Contain. X"
    // The skin component that ApplySkin (Look.h) reaches by member number.
    std::unique_ptr<SkinFramework> SkinFramework1;

    // Start-up and shutdown (Form1_Startup.cpp).
    void Form_Load();
    void Form_Unload();
    // Parts of the start-up that belong to the window's design (Form1.cpp).
    void SetMainCaption();        // "Quorvane Software"
    void CreateFileListColumn();  // the list's one column "File(s)", 7000 twips

    // The run (Form1_Run.cpp).
    void PushButton1_Click();

    // File list editing (Form1_FileList.cpp).
    void PushButton2_Click();
    void PushButton17_Click();
    void PushButton11_Click();
    void ListView1_DblClick();

    // Adding files (Form1_Adding.cpp).
    void PushButton13_Click();
    void PushButton3_Click();
    void PushButton9_Click();

    // Sets (Form1_Sets.cpp).
    void PushButton7_Click();
    void PushButton6_Click();
    void PushButton10_Click();
    void PushButton4_Click();
    void PushButton12_Click();
    // The coupling of the two set lists' selections.
    void Combo1_Change();
    void Combo1_Click();
    void Combo2_Change();
    void Combo2_Click();

    // Samples, remembered choices (Form1_Startup.cpp / Form1_Choices.cpp).
    void PushButton8_Click();
    void PushButton14_Click();
    // The writers of the remembered choices: each stores its choice the moment it changes.
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void TabControl1_SelectedChanged();
    void Text3_Change();

    // Help, and the list's drag handlers (Form1_Pointer.cpp); the hover handlers of the pointer
    // rule are one table there (PointerRule.h).
    void PushButton5_Click();
    void ListView1_MouseDown();
    void ListView1_ItemClick();
    void ListView1_MouseMove(int x, int y);
    void ListView1_MouseUp();
    const ListDrag& listDrag() const { return *listDrag_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();   // Form1Layout.cpp
    void setFocusOrder();    // Form1Layout.cpp
    void connectHandlers();  // Form1.cpp
    void setUpSetLists();    // Form1_Sets.cpp
    // The writers of the remembered choices (Form1_Choices.cpp).
    void connectChoiceWriters();
    WindowPointer pointer_{this};
    void installPointerRule();            // Form1_Pointer.cpp
    std::shared_ptr<ListDrag> listDrag_;  // after pointer_, which it refers to
};
