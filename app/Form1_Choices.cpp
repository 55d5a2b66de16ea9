#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "ErrorTrap.h"
#include "Events.h"
#include "FolderWalk.h"
#include "Form1.h"
#include "PathHelpers.h"
#include "SettingsStore.h"

// The remembered choices: each writer stores its choice the moment its control changes, also
// when the start-up's restore changes it. Nothing is stored once the program is closing.

namespace {

SettingsStore& store() {
    return SettingsStore::instance();
}

void writeFindMode(const Form1& window) {
    if (programClosing()) {
        return;
    }
    store().writeBool(SettingsKey::Option1, window.Option1->isChecked());
    store().writeBool(SettingsKey::Option2, window.Option2->isChecked());
    store().writeBool(SettingsKey::Option3, window.Option3->isChecked());
}

void writePlacement(Form1& window) {
    if (!programClosing()) {
        store().writeBool(SettingsKey::Option4, window.Option4->isChecked());
        store().writeBool(SettingsKey::Option5, window.Option5->isChecked());
    }
    window.Frame4->setEnabled(window.Option4->isChecked());
}

// Tab enters an option group at its chosen option alone; the others take the focus by a click or
// an arrow key, which choose them, so Space never chooses an option the user did not move to.
void keepTabStopOnChosenOption(const QList<QRadioButton*>& group) {
    const auto follow = [group] {
        for (QRadioButton* option : group) {
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QRadioButton* option : group) {
        QObject::connect(option, &QRadioButton::toggled, option, follow);
    }
    follow();
}

}  // namespace

void Form1::connectChoiceWriters() {
    keepTabStopOnChosenOption({Option1, Option2, Option3});
    keepTabStopOnChosenOption({Option4, Option5});
    const struct {
        QRadioButton* option;
        void (Form1::*handler)();
    } options[] = {
        {Option1, &Form1::Option1_Click}, {Option2, &Form1::Option2_Click},
        {Option3, &Form1::Option3_Click}, {Option4, &Form1::Option4_Click},
        {Option5, &Form1::Option5_Click},
    };
    // An option's handler runs when it becomes chosen, after the others of its frame were cleared.
    for (const auto& o : options) {
        connect(o.option, &QRadioButton::toggled, this, [this, handler = o.handler](bool chosen) {
            if (chosen) {
                (this->*handler)();
            }
        });
    }
    connect(TabControl1, &QTabWidget::currentChanged, this, &Form1::TabControl1_SelectedChanged);
    connect(Text3, &QLineEdit::textChanged, this, &Form1::Text3_Change);
}

void Form1::Option1_Click() {
    writeFindMode(*this);
}
void Form1::Option2_Click() {
    writeFindMode(*this);
}
void Form1::Option3_Click() {
    writeFindMode(*this);
}
void Form1::Option4_Click() {
    writePlacement(*this);
}
void Form1::Option5_Click() {
    writePlacement(*this);
}

void Form1::TabControl1_SelectedChanged() {
    if (!programClosing()) {
        store().write(SettingsKey::TabSel, QString::number(TabControl1->currentIndex()));
    }
}

void Form1::Text3_Change() {
    if (!programClosing()) {
        store().write(SettingsKey::OutputFolder, Text3->text());
    }
}

// "...": chooses the output folder, starting where the last choice was made.
void Form1::PushButton14_Click() {
    ErrorTrap trap(procedureTag(QStringLiteral("Form1"), QStringLiteral("PushButton14_Click")));
    QString startFolder;
    QString chosen;
    trap.step(1, [&] {
        startFolder = store().read(SettingsKey::LastFolderDot, SettingsDefault::LastFolderDot);
    });
    trap.step(2, [&] {
        chosen = BrowseForFolder(this, QStringLiteral("Please select folder:"), startFolder);
    });
    if (chosen.isEmpty() || programClosing()) {
        return;
    }
    trap.step(4, [&] { store().write(SettingsKey::LastFolderDot, chosen); });
    trap.step(5, [&] { Text3->setText(WithTrailingSeparator(chosen)); });
}
