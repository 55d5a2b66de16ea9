/*
 * Drives the main window's option buttons, tabs and output folder box and checks that each change
 * reaches the settings at once. A test gets its window from start(), clicks or types, then
 * compares what stored() returns for a SettingsKey. A second start() within a test plays the next
 * program start, which has to bring the stored choices back. The last test needs no window and
 * covers how the desktop folder is found.
 */
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "RememberedChoices.h"
#include "StartupFixture.h"

namespace {

using Choices = StartupFixture;

TEST_F(Choices, FindModeWriterStoresAllThreeOptions) {
    Form1& w = start();
    const struct {
        QRadioButton* option;
        const char* expected[3];
    } clicks[] = {
        {w.Option2, {"False", "True", "False"}},
        {w.Option1, {"True", "False", "False"}},
        {w.Option3, {"False", "False", "True"}},
    };
    // The order makes each click take the choice away from another button. Clicking Option1 second
    // must also turn the stored Option2 from True back to False, so a writer that stored only the
    // clicked button would fail here.
    for (const auto& click : clicks) {
        click.option->click();
        EXPECT_EQ(stored(SettingsKey::Option1), QLatin1String(click.expected[0]));
        EXPECT_EQ(stored(SettingsKey::Option2), QLatin1String(click.expected[1]));
        EXPECT_EQ(stored(SettingsKey::Option3), QLatin1String(click.expected[2]));
    }
}

TEST_F(Choices, PlacementWriterStoresAndEnablesTheOutputFolderOnlyForOption4) {
    Form1& w = start();
    // Option5 goes first so that the click on Option4 has to switch the box and its button from
    // disabled to enabled.
    w.Option5->click();
    EXPECT_EQ(stored(SettingsKey::Option4), QStringLiteral("False"));
    EXPECT_EQ(stored(SettingsKey::Option5), QStringLiteral("True"));
    EXPECT_FALSE(w.Text3->isEnabled());
    EXPECT_FALSE(w.PushButton14->isEnabled());
    w.Option4->click();
    EXPECT_EQ(stored(SettingsKey::Option4), QStringLiteral("True"));
    EXPECT_EQ(stored(SettingsKey::Option5), QStringLiteral("False"));
    EXPECT_TRUE(w.Text3->isEnabled());
    EXPECT_TRUE(w.PushButton14->isEnabled());
    // The choices come back at the next start.
    w.Option5->click();
    // Option1 and Option5 must both come back checked, so the two groups of options are stored and
    // restored independently.
    w.Option1->click();
    Form1& next = start();
    EXPECT_TRUE(next.Option1->isChecked());
    EXPECT_TRUE(next.Option5->isChecked());
    EXPECT_FALSE(next.Frame4->isEnabled());
}

TEST_F(Choices, SelectedTabIsStoredAndOpensTheNextStart) {
    Form1& w = start();
    w.TabControl1->setCurrentIndex(1);
    EXPECT_EQ(stored(SettingsKey::TabSel), QStringLiteral("1"));
    EXPECT_EQ(start().TabControl1->currentIndex(), 1);
    // w still refers to the window of the first start, so the second one is reached through form.
    form->TabControl1->setCurrentIndex(0);
    EXPECT_EQ(stored(SettingsKey::TabSel), QStringLiteral("0"));
}

TEST_F(Choices, OutputFolderBoxIsStoredAtEveryChangeEvenWhenEmptied) {
    Form1& w = start();
    w.Text3->clear();
    // keyClicks types into the text already there, hence the clear() before it.
    QTest::keyClicks(w.Text3, QStringLiteral("/data/out"));
    EXPECT_EQ(stored(SettingsKey::OutputFolder), QStringLiteral("/data/out"));
    w.Text3->clear();
    EXPECT_EQ(stored(SettingsKey::OutputFolder), QString());
    EXPECT_EQ(start().Text3->text(), QString());
}

TEST_F(Choices, FolderButtonPutsTheChosenFolderWithOneTrailingSeparator) {
    Form1& w = start();
    // A marker value: the output folder chooser keeps its own last folder under LastFolderDot and
    // must leave this key alone, as the check after the loop shows.
    store(SettingsKey::LastFolder, QStringLiteral("/adding/start"));
    const struct {
        const char* chosen;
        const char* box;
        const char* lastFolderDot;
    } cases[] = {
        {"/data/Contacts", "/data/Contacts/", "/data/Contacts"},
        {"/data/with slash/", "/data/with slash/", "/data/with slash"},
        {"/", "/", "/"},
    };
    QString previous;
    for (const auto& c : cases) {
        fakeDialogs.answerNextFolderChooser(QLatin1String(c.chosen));
        // Drops the dialogs recorded in earlier rounds, so that the size check counts this click
        // only. The answer queued just before stays queued.
        fakeDialogs.clear();
        w.PushButton14->click();
        ASSERT_EQ(fakeDialogs.shown.size(), 1);
        EXPECT_EQ(fakeDialogs.shown[0].kind, FakeDialogs::Kind::FolderChooser);
        EXPECT_EQ(fakeDialogs.shown[0].text, QStringLiteral("Please select folder:"));
        EXPECT_EQ(fakeDialogs.shown[0].defaultText, previous);  // opens at the last choice
        EXPECT_EQ(w.Text3->text(), QLatin1String(c.box));
        EXPECT_EQ(stored(SettingsKey::OutputFolder), QLatin1String(c.box));
        EXPECT_EQ(stored(SettingsKey::LastFolderDot), QLatin1String(c.lastFolderDot));
        // The next chooser opens at the folder without its separator: after "/data/Contacts" the
        // box holds "/data/Contacts/", but the second chooser starts at "/data/Contacts". The root
        // "/" is the same in both forms.
        previous = QLatin1String(c.lastFolderDot);
    }
    EXPECT_EQ(stored(SettingsKey::LastFolder), QStringLiteral("/adding/start"));
}

TEST_F(Choices, CancelledFolderChooserChangesNothing) {
    Form1& w = start();
    // Comparing the raw bytes of the file also catches a write to a key this test does not name.
    const QByteArray before = readBytes(settings.iniPath());
    const QString box = w.Text3->text();
    w.PushButton14->click();  // no answer queued: cancelled
    EXPECT_EQ(w.Text3->text(), box);
    EXPECT_EQ(readBytes(settings.iniPath()), before);
    EXPECT_TRUE(fakeDialogs.errorReports().isEmpty());
}

TEST_F(Choices, DestroyingTheWindowStoresNothing) {
    Form1& w = start();
    w.TabControl1->setCurrentIndex(1);
    w.Option2->click();
    w.Option5->click();
    const QByteArray before = readBytes(settings.iniPath());
    // From here w dangles, so only the settings file is looked at. Tearing down the tabs and
    // options must not run their writers again.
    form.reset();
    EXPECT_EQ(readBytes(settings.iniPath()), before);
}

TEST(DesktopFolder, IsTheDesktopWithOneSeparatorOrElseHome) {
    TempFolder home;
    const QString desktop = home.mkdir(QStringLiteral("Desktop"));
    const struct {
        QString desktop;
        QString expected;
    } cases[] = {
        {desktop, desktop + QLatin1Char('/')},
        {desktop + QLatin1Char('/'), desktop + QLatin1Char('/')},
        {home.file(QStringLiteral("Missing")), home.path() + QLatin1Char('/')},
        {QString(), home.path() + QLatin1Char('/')},
    };
    // A desktop folder that does not exist and an empty one both fall back to home, and a
    // separator already present is not doubled.
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopFolderFrom(c.desktop, home.path()), c.expected) << c.desktop.toStdString();
    }
    // The real folder depends on the machine, so only its form and its existence are checked.
    const QString real = GetDesktopFolder();
    EXPECT_TRUE(real.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QDir(real).exists());
    EXPECT_FALSE(real.contains(QChar(0)));
}

}  // namespace
