#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "FakeDialogs.h"
#include "Form2.h"
#include "SetList.h"
#include "SettingsSandbox.h"
#include "TestFiles.h"

// A "Load Sets" dialog over two set lists of the test's own, with an empty settings store and
// scripted dialogs. The dialog is made by open(), as the main window makes it for each showing.
class Form2Test : public ::testing::Test {
protected:
    Form2Test() {
        SetList::configure(find);
        SetList::configure(replacement);
    }
    Form2& open() {
        dialog = std::make_unique<Form2>(SetList(find, replacement), QIcon());
        return *dialog;
    }
    // Fills both boxes and presses "Load"; true when the dialog closed as loaded.
    bool load(const QString& path, const QString& separator) {
        Form2& d = dialog ? *dialog : open();
        d.Text1->setText(path);
        d.Text2->setText(separator);
        d.setResult(-1);
        d.PushButton1_Click();
        return d.result() == QDialog::Accepted;
    }
    QStringList finds() const { return SetList::findTexts(find); }
    QStringList replacements() const { return SetList::replaceTexts(replacement); }

    SettingsSandbox settings;
    FakeDialogs fake;
    TempFolder folder;
    QComboBox find;
    QComboBox replacement;
    std::unique_ptr<Form2> dialog;
};
