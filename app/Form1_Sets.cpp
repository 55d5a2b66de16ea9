#include <QComboBox>

#include "Dialogs.h"
#include "ErrorTrap.h"
#include "Form1.h"
#include "Form2.h"
#include "SetFile.h"
#include "SetList.h"

namespace {

QString tag(const char* procedure) {
    return procedureTag(QStringLiteral("Form1"), QLatin1String(procedure));
}

const QString SetSeparator = QStringLiteral("::");

}  // namespace

void Form1::setUpSetLists() {
    SetList::configure(*Combo1);
    SetList::configure(*Combo2);
    connect(Combo1, &QComboBox::currentTextChanged, this, &Form1::Combo1_Change);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form1::Combo1_Click);
    connect(Combo2, &QComboBox::currentTextChanged, this, &Form1::Combo2_Change);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &Form1::Combo2_Click);
}

// "Add Set": one set typed as find text, "::" and replacement text.
void Form1::PushButton7_Click() {
    ErrorTrap trap(tag("PushButton7_Click"));
    QString answer;
    trap.step(1, [&] {
        answer = dialogs().inputBox(
            QStringLiteral("Enter find and replace set (use :: to separate find text and replace "
                           "text):"),
            AppTitle(), QStringLiteral("findwhat::replacewith"));
    });
    if (answer.isEmpty()) {
        return;
    }
    bool separated = true;
    trap.step(3, [&] {
        if (!answer.contains(SetSeparator)) {
            showMessage(
                QStringLiteral("You must use :: to separate the find text from the replace text"));
            separated = false;
        }
    });
    if (!separated) {
        return;
    }
    // Parts after the second are dropped; nothing is trimmed.
    QStringList parts;
    trap.step(4, [&] { parts = answer.split(SetSeparator, Qt::KeepEmptyParts); });
    trap.step(5, [&] {
        if (parts.size() >= 2) {
            SetList(*Combo1, *Combo2).append(parts.at(0), parts.at(1));
        }
    });
}

// "Remove Selected Set".
void Form1::PushButton6_Click() {
    ErrorTrap trap(tag("PushButton6_Click"));
    trap.step(1, [&] { SetList(*Combo1, *Combo2).removeSelected(); });
}

// "Load Sets": the dialog appends what it reads; made anew for every showing.
void Form1::PushButton10_Click() {
    ErrorTrap trap(tag("PushButton10_Click"));
    trap.step(1, [&] {
        Form2 dialog(SetList(*Combo1, *Combo2), windowIcon());
        dialog.showModal();
    });
}

// "Clear": no question asked.
void Form1::PushButton4_Click() {
    ErrorTrap trap(tag("PushButton4_Click"));
    trap.step(1, [&] { SetList(*Combo1, *Combo2).clear(); });
}

// "Save Sets".
void Form1::PushButton12_Click() {
    ErrorTrap trap(tag("PushButton12_Click"));
    QString path;
    trap.step(5, [&] {
        FileChooserRequest request;
        request.title = QStringLiteral("Save");
        request.filter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|");
        path = dialogs().saveFileChooser(request);
    });
    if (path.isEmpty()) {
        return;
    }
    // Before anything is written: sets that the set file cannot give back as they are.
    bool save = true;
    trap.step(6, [&] {
        const QStringList finds = SetList::findTexts(*Combo1);
        const QStringList replacements = SetList::replaceTexts(*Combo2);
        const QList<int> changed = SetsThatDoNotLoadBack(finds, replacements);
        if (!changed.isEmpty()) {
            save = dialogs().messageBox(SetsThatDoNotLoadBackQuestion(finds, replacements, changed),
                                        MessageButtons::YesNo, MessageIcon::None,
                                        AppTitle()) == MessageAnswer::Yes;
        }
    });
    if (!save) {
        return;
    }
    trap.step(7, [&] { SaveSetsToFile(path, *Combo1, *Combo2); });
}

// The coupling: each list gives its selection, or the lack of one, to the other. Setting the
// other list makes it copy the same position back, which changes nothing and so ends there.
void Form1::Combo1_Change() {
    SetList::selectPosition(*Combo2, SetList::selectedPosition(*Combo1));
}
void Form1::Combo1_Click() {
    SetList::selectPosition(*Combo2, SetList::selectedPosition(*Combo1));
}
void Form1::Combo2_Change() {
    SetList::selectPosition(*Combo1, SetList::selectedPosition(*Combo2));
}
void Form1::Combo2_Click() {
    SetList::selectPosition(*Combo1, SetList::selectedPosition(*Combo2));
}
