/*
 * Presses the button that appends the sample files and prepares a first find and replace, then
 * reads the list, the text boxes, the tab and the recorded messages. Samples are written before
 * start(), which takes the snapshot the loader works from. Setting up the first try does not
 * depend on the loader's success: it follows an empty snapshot and a failed load too, and is left
 * out once the program is closing.
 */
#include <QLineEdit>
#include <QPushButton>

#include "SampleScrambler.h"
#include "StartupFixture.h"

namespace {

using LoadSampleFiles = StartupFixture;

TEST_F(LoadSampleFiles, AppendsTheSamplesOnceAndSetsUpAFirstTry) {
    const QString a = sample(QStringLiteral("a.vcf"));
    // Hidden files count as samples too, and the dot sorts this one before a.vcf.
    const QString hidden = sample(QStringLiteral(".hidden.vcf"));
    Form1& w = start();
    w.Text1->setText(QStringLiteral("typed find"));
    w.Text2->setText(QStringLiteral("typed replacement"));
    w.TabControl1->setCurrentIndex(1);
    // Option1 is not the design's choice, so a reset of the find mode would be noticed.
    w.Option1->click();
    w.PushButton8->click();
    // The second press finds both paths in the list and adds neither, but it asks its question
    // again, hence two messages below.
    w.PushButton8->click();
    EXPECT_EQ(entries(), (QStringList{hidden, a}));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("a"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("b"));
    EXPECT_EQ(w.TabControl1->currentIndex(), 0);
    EXPECT_TRUE(w.Option1->isChecked());  // the find mode is left alone
    EXPECT_EQ(fakeDialogs.messageTexts().size(), 2);
    EXPECT_TRUE(fakeDialogs.errorReports().isEmpty());
}

TEST_F(LoadSampleFiles, WithoutSamplesStillAsksAndSetsUpTheFirstTry) {
    Form1& w = start();
    fakeDialogs.answerNextMessage(MessageAnswer::Yes);
    w.PushButton8->click();
    EXPECT_EQ(FileList::count(*w.ListView1), 0);
    EXPECT_EQ(fakeDialogs.messageTexts().size(), 1);
    // The answer Yes opens the folder, and its path is passed on even though no such folder was
    // made here.
    EXPECT_EQ(fakeShell.folders, QStringList{program.path() + QStringLiteral("/Samples/")});
    EXPECT_EQ(w.Text1->text(), QStringLiteral("a"));
}

TEST_F(LoadSampleFiles, FailingLoaderIsReportedAndTheFirstTryStillSetUp) {
    Form1& w = start();
    // A stored snapshot longer than the scrambler takes makes the loader fail before it asks.
    store(SettingsKey::Snapshot, QString(MaxScrambleLength + 1, QLatin1Char('x')));
    w.TabControl1->setCurrentIndex(1);
    w.PushButton8->click();
    const QStringList reports = fakeDialogs.errorReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith(
        QStringLiteral("Overflow\r\nin Zelphico2021/08/31.Form1.PushButton8_Click at line 1\r\r")));
    EXPECT_EQ(fakeDialogs.messageTexts().size(), 1);  // the report alone: no question
    EXPECT_EQ(w.Text1->text(), QStringLiteral("a"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("b"));
    EXPECT_EQ(w.TabControl1->currentIndex(), 0);
}

TEST_F(LoadSampleFiles, DoesNothingMoreOnceTheProgramIsClosing) {
    sample(QStringLiteral("a.vcf"));
    Form1& w = start();
    markProgramClosing();
    // The handler is called directly, so it has to notice the closing by itself.
    w.PushButton8_Click();
    EXPECT_EQ(FileList::count(*w.ListView1), 0);
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
    EXPECT_EQ(w.Text1->text(), QString());
}

}  // namespace
