/*
 * Drives the main window's two file-adding commands through their click handlers and checks the
 * resulting list and the dialogs that were shown. Answers are queued in the fake dialogs before
 * the click, because the handler runs to its end, dialogs included, before it returns. An unqueued
 * chooser counts as cancelled and an unqueued question as No. Adding files ends with a test of the
 * entries' extensions, which asks about failing ones; loading list files has no such test.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "AddFiles.h"
#include "FakeDialogs.h"
#include "FileList.h"
#include "FileListView.h"
#include "Form1.h"
#include "SettingsSandbox.h"
#include "TestFiles.h"

namespace {

// The form in which a chooser returns several files: the folder first, then the bare names. {"/",
// "b.vcf", "a.txt"} becomes "/", NUL, "b.vcf", NUL, "a.txt", with no NUL at the end.
QString nulJoined(const QStringList& parts) {
    return parts.join(QChar(u'\0'));
}

// "Add VCF File(s)" and "Load List Of Files From File" on the main window, chooser scripted.
class AddingFilesTest : public ::testing::Test {
protected:
    QStringList entries() const {
        QStringList texts;
        // List positions run from 1 up to and including the count.
        for (int i = 1; i <= FileList::count(*form.ListView1); ++i) {
            texts << FileList::entryText(*form.ListView1, i);
        }
        return texts;
    }
    void append(const QString& text) { FileList::append(*form.ListView1, text); }
    // Yes/No messages stand for the extension test here; messages with only an OK button are left
    // out.
    QStringList questions() const {
        QStringList texts;
        for (const FakeDialogs::Shown& s : fake.shown) {
            if (s.kind == FakeDialogs::Kind::Message && s.buttons == MessageButtons::YesNo) {
                texts << s.text;
            }
        }
        return texts;
    }

    // Members are built in this order and destroyed in reverse, so the sandbox and the fake
    // dialogs are in place for the window's whole life.
    SettingsSandbox settings;
    FakeDialogs fake;
    TempFolder folder;
    Form1 form;
};

TEST_F(AddingFilesTest, AddShowsItsChooserAndAppendsOnePathAsChosen) {
    // The doubled slash shows that a single path is listed exactly as chosen, not tidied.
    fake.answerNextOpenChooser(QStringLiteral("/data//contacts.vcf"));
    form.PushButton13_Click();
    ASSERT_FALSE(fake.shown.isEmpty());
    EXPECT_EQ(fake.shown[0].kind, FakeDialogs::Kind::OpenChooser);
    EXPECT_EQ(fake.shown[0].request.title, AddFilesChooserRequest().title);
    EXPECT_EQ(fake.shown[0].request.filter, AddFilesChooserRequest().filter);
    EXPECT_TRUE(fake.shown[0].request.multiSelect);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("/data//contacts.vcf")});
    EXPECT_TRUE(questions().isEmpty());
}

TEST_F(AddingFilesTest, AddJoinsSeveralNamesAtTheRootWithSingleSeparatorsThenTests) {
    // The root folder already ends in a separator, so joining must give "/a.txt" and not
    // "//a.txt".
    fake.answerNextOpenChooser(
        nulJoined({QStringLiteral("/"), QStringLiteral("b.vcf"), QStringLiteral("a.txt")}));
    fake.answerNextMessage(MessageAnswer::Yes);
    form.PushButton13_Click();
    ASSERT_EQ(questions().size(), 1);
    // The line breaks on both sides pin the whole path: "//a.txt" would not match.
    EXPECT_TRUE(questions()[0].contains(QStringLiteral("\r\n/a.txt\r\n")));
    // Yes removed the failing a.txt and kept the .vcf entry.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("/b.vcf")});
}

TEST_F(AddingFilesTest, AddCancelledStillOffersEarlierFailingEntries) {
    append(QStringLiteral("/data/kept.bak"));
    form.PushButton13_Click();  // the chooser is cancelled
    ASSERT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions()[0].contains(QStringLiteral("/data/kept.bak")));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("/data/kept.bak")});  // answered No
}

TEST_F(AddingFilesTest, AddRefusesASelectionTooLongForTheNameBuffer) {
    append(QStringLiteral("/data/old.txt"));
    QString tooLong = QStringLiteral("/data");
    // Each pass appends a NUL and a name numbered by the current length: from 5 characters
    // "contact-5.vcf" makes 19, then comes "contact-19.vcf". The loop stops at the first length
    // above the buffer size.
    while (tooLong.size() <= ChooserNameBufferSize) {
        tooLong += QChar(u'\0') + QStringLiteral("contact-%1.vcf").arg(tooLong.size());
    }
    fake.answerNextOpenChooser(tooLong);
    form.PushButton13_Click();
    EXPECT_EQ(fake.messageTexts(),
              QStringList{QStringLiteral("You've selected too many files to add.\r\rPlease try "
                                         "adding via the \"Add All\" button.")});
    EXPECT_EQ(fake.shown.last().caption, AppTitle());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("/data/old.txt")});  // and no extension test
}

TEST_F(AddingFilesTest, LoadListsCancelledChangesNothingNotEvenThePointer) {
    // Starting from Busy exposes a handler that resets the pointer even when cancelled; starting
    // from Default would hide it.
    form.pointer().set(WindowPointer::Busy);  // as if a run held it
    form.PushButton9_Click();
    EXPECT_EQ(form.pointer().value(), WindowPointer::Busy);
    ASSERT_EQ(fake.shown.size(), 1);
    EXPECT_EQ(fake.shown[0].request.title, LoadListsChooserRequest().title);
    EXPECT_EQ(fake.shown[0].request.filter, LoadListsChooserRequest().filter);
    EXPECT_TRUE(fake.shown[0].request.multiSelect);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(AddingFilesTest, LoadListsReadsEachListFileEvenAfterAMissingOne) {
    // The file first.txt is never written, so it is the missing one. Here the empty line and the
    // line of blanks are skipped, while the line holding a tab is kept as an entry.
    folder.write(QStringLiteral("second.txt"), "/d/a.vcf\r\n\r\n   \r\n\t\r\n/d/b.txt\r\n");
    fake.answerNextOpenChooser(
        nulJoined({folder.path(), QStringLiteral("first.txt"), QStringLiteral("second.txt")}));
    // No pointer value is -1, so a message that never appears fails the check below.
    int pointerAtMessage = -1;
    fake.onShow = [&](const FakeDialogs::Shown& shown) {
        if (shown.kind == FakeDialogs::Kind::Message) {
            pointerAtMessage = form.pointer().value();
        }
    };
    form.PushButton9_Click();
    EXPECT_EQ(fake.messageTexts(), QStringList{QStringLiteral("File not found")});
    EXPECT_EQ(pointerAtMessage, WindowPointer::Busy);
    EXPECT_EQ(form.pointer().value(), WindowPointer::Default);
    // No extension test: the .txt entry stays without a question.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("/d/a.vcf"), QStringLiteral("\t"),
                                      QStringLiteral("/d/b.txt")}));
}

TEST_F(AddingFilesTest, LoadListsReportsAnUnreadableListFileAndGoesOn) {
    // A folder under a list file's name exists but cannot be read as a file, which leads to an
    // error report instead of "File not found".
    folder.mkdir(QStringLiteral("a-folder.txt"));
    folder.write(QStringLiteral("good.txt"), "/d/c.vcf\r\n");
    fake.answerNextOpenChooser(
        nulJoined({folder.path(), QStringLiteral("a-folder.txt"), QStringLiteral("good.txt")}));
    form.PushButton9_Click();
    ASSERT_EQ(fake.errorReports().size(), 1);
    // The match stops before the line number, so the test does not depend on it.
    EXPECT_TRUE(fake.errorReports()[0].contains(
        QStringLiteral("in Zelphico2021/08/31.Form1.PushButton9_Click at line ")));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("/d/c.vcf")});
    EXPECT_EQ(form.pointer().value(), WindowPointer::Default);
}

}  // namespace
