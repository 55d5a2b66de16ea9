#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <iterator>

#include "AppTitle.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "ErrorTrap.h"
#include "Events.h"
#include "Form1.h"
#include "HomePage.h"
#include "Look.h"
#include "PathHelpers.h"
#include "RememberedChoices.h"
#include "SampleFiles.h"
#include "SettingsStore.h"

namespace {

SettingsStore& store() {
    return SettingsStore::instance();
}

// A remembered option goes through the control, so the option's writer runs when it becomes
// chosen. A stored text that is no Boolean leaves the option as it is.
void restoreOption(QRadioButton& option, const QString& key, const QString& text) {
    if (!SettingsStore::isBoolText(text)) {
        fail(QStringLiteral("Type mismatch: the setting %1 holds \"%2\", which is neither True, "
                            "False nor a number")
                 .arg(key, text));
    }
    option.setChecked(SettingsStore::parseBool(text, option.isChecked()));
}

void restoreTab(QTabWidget& tabs) {
    const QString text = store().read(SettingsKey::TabSel, SettingsDefault::TabSel);
    bool isNumber = false;
    const int index = text.trimmed().toInt(&isNumber);
    if (!isNumber) {
        fail(QStringLiteral("Type mismatch: the setting %1 holds \"%2\", which is no whole number")
                 .arg(SettingsKey::TabSel, text));
    }
    // A number that names no tab leaves the tab as it is.
    if (index >= 0 && index < tabs.count()) {
        tabs.setCurrentIndex(index);
    }
}

void takeSnapshotWhileNoneIsStored() {
    if (store().read(SettingsKey::Snapshot, SettingsDefault::Snapshot).isEmpty()) {
        SaveSampleSnapshot();
    }
}

}  // namespace

// The start-up, before the window is first shown: a failing step is reported and the next
// step follows.
void Form1::Form_Load() {
    // Every trap of the program reports in the "Application Error" box from here on, the
    // start-up's own included; until now reports could only reach the error stream.
    routeErrorReportsToDialogs();
    ErrorTrap trap(procedureTag(QStringLiteral("Form1"), QStringLiteral("Form_Load")));
    trap.step(2, [&] { ApplySkin(*this); });
    trap.step(3, [&] {
        const QString path = programFile(QStringLiteral("HAND-M.CUR"));
        if (!PathExists(path)) {
            return;
        }
        QCursor hand;
        if (!loadCursorFile(path, hand)) {
            fail(QStringLiteral("Invalid picture: %1 cannot be read as a pointer image").arg(path));
        }
        pointer().setHandPointer(hand);
    });
    trap.step(4, [&] { OpenHomePageAtRandom(); });
    // Made twice: a snapshot that found no file (or failed) is taken once more.
    trap.step(5, [&] { takeSnapshotWhileNoneIsStored(); });
    trap.step(6, [&] { takeSnapshotWhileNoneIsStored(); });
    trap.step(7, [&] { SetMainCaption(); });
    trap.step(8, [&] { setWindowIcon(AppIcon()); });
    trap.step(9, [&] { SetAppTitle(); });
    trap.step(10, [&] { CreateFileListColumn(); });
    const struct {
        QRadioButton* option;
        const QString& key;
        const QString& defaultText;
    } options[] = {
        {Option1, SettingsKey::Option1, SettingsDefault::Option1},
        {Option2, SettingsKey::Option2, SettingsDefault::Option2},
        {Option3, SettingsKey::Option3, SettingsDefault::Option3},
        {Option4, SettingsKey::Option4, SettingsDefault::Option4},
        {Option5, SettingsKey::Option5, SettingsDefault::Option5},
    };
    // All five are read before the first is set: the writer of a chosen option stores its whole
    // group, which would hide what the store held for the options after it.
    QString texts[std::size(options)];
    trap.step(11, [&] {
        for (std::size_t i = 0; i < std::size(options); ++i) {
            texts[i] = store().read(options[i].key, options[i].defaultText);
        }
    });
    for (std::size_t i = 0; i < std::size(options); ++i) {
        trap.step(11, [&] { restoreOption(*options[i].option, options[i].key, texts[i]); });
    }
    trap.step(12, [&] { Frame4->setEnabled(Option4->isChecked()); });
    trap.step(13, [&] { restoreTab(*TabControl1); });
    trap.step(14, [&] {
        const QString desktop = GetDesktopFolder();
        Text3->setText(store().read(SettingsKey::OutputFolder, desktop));
    });
}

// Closing the window ends the program at once: nothing is asked or written, and the long
// commands stop at their next look at the window's events.
void Form1::Form_Unload() {
    markProgramClosing();
    QCoreApplication::exit(0);
}

// "Load Sample/Example Files": the sample files, and a first pair to try on the first tab.
void Form1::PushButton8_Click() {
    ErrorTrap trap(procedureTag(QStringLiteral("Form1"), QStringLiteral("PushButton8_Click")));
    trap.step(1, [&] { LoadSampleFiles(*ListView1); });
    if (programClosing()) {
        return;
    }
    trap.step(2, [&] { Text1->setText(QStringLiteral("a")); });
    trap.step(3, [&] { Text2->setText(QStringLiteral("b")); });
    trap.step(4, [&] { TabControl1->setCurrentIndex(0); });
}
