#pragma once

#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "Desktop.h"
#include "Events.h"
#include "FakeDialogs.h"
#include "FakeShell.h"
#include "FileList.h"
#include "FileListView.h"
#include "FolderListing.h"
#include "Form1.h"
#include "SettingsSandbox.h"
#include "TestFiles.h"

// A start of the program in a sandbox: an empty settings store and a program folder of its
// own, scripted dialogs, a shell that opens nothing and a draw that never opens the home page.
// The window is made by start(), after the test has filled the store and the program folder.
class StartupFixture : public ::testing::Test {
protected:
    StartupFixture() {
        resetProgramClosing();
        setProgramFolder(program.path());
        setRandomSource([](int) { return 0; });
    }
    ~StartupFixture() override {
        setRandomSource({});
        setProgramFolder(QString());
        setFolderLister({});
        resetProgramClosing();
    }

    // Creates the main window and runs its start-up, as main() does before showing it.
    Form1& start() {
        form = std::make_unique<Form1>();
        form->Form_Load();
        return *form;
    }
    QString stored(const QString& key) const {
        return settings.store().read(key, QStringLiteral("<absent>"));
    }
    void store(const QString& key, const QString& value) { settings.store().write(key, value); }
    QString sample(const QString& name) {
        return program.write(QStringLiteral("Samples/") + name, "BEGIN:VCARD\r\nEND:VCARD\r\n");
    }
    QStringList entries() const {
        QStringList texts;
        for (int i = 1; i <= FileList::count(*form->ListView1); ++i) {
            texts << FileList::entryText(*form->ListView1, i);
        }
        return texts;
    }

    SettingsSandbox settings;
    TempFolder program;
    FakeDialogs fakeDialogs;
    FakeShell fakeShell;
    std::unique_ptr<Form1> form;
};
