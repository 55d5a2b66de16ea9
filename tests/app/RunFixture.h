#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <limits>

#include "Events.h"
#include "FakeDialogs.h"
#include "FileList.h"
#include "FileListView.h"
#include "Form1.h"
#include "SettingsSandbox.h"
#include "TestFiles.h"

// The main window with scripted dialogs, input files in "in/" and the output folder "out/",
// chosen as the place of results. Each message shown is recorded with the pointer value of
// that moment.
class RunFixture : public ::testing::Test {
protected:
    RunFixture() {
        resetProgramClosing();
        // The run's own passes only: a piece that takes longer than the interval on a busy
        // machine would add one.
        setPieceEventInterval(std::numeric_limits<int>::max());
        outFolder = folder.mkdir(QStringLiteral("out"));
        form.Text3->setText(outFolder);
        form.Option4->setChecked(true);
        fake.onShow = [this](const FakeDialogs::Shown&) {
            pointerAtMessage.append(form.pointer().value());
        };
    }
    ~RunFixture() override {
        setPieceEventInterval(savedInterval);
        resetProgramClosing();
    }

    // Writes in/<name> and lists it.
    QString addFile(const QString& name, const QByteArray& bytes) {
        const QString path = folder.write(QStringLiteral("in/") + name, bytes);
        FileList::append(*form.ListView1, path);
        return path;
    }
    QString outFile(const QString& name) const { return outFolder + QLatin1Char('/') + name; }
    void pair(const QString& find, const QString& replacement) {
        form.Text1->setText(find);
        form.Text2->setText(replacement);
    }
    void addSet(const QString& find, const QString& replacement) {
        form.Combo1->addItem(find);
        form.Combo2->addItem(replacement);
    }
    void run() { form.PushButton1_Click(); }

    SettingsSandbox settings;
    int savedInterval = pieceEventInterval();
    FakeDialogs fake;
    TempFolder folder;
    QString outFolder;
    Form1 form;
    QList<int> pointerAtMessage;
};
