/*
 * Checks the test that picks out list entries by their file extension. GetFileExtension cuts the
 * extension from an entry, PassesVcardTest judges it, and ValidateListFiles applies both to the
 * list, asks one question about the entries that fail and removes them on Yes.
 * ExtensionQuestionText words that question and keeps it short when there are many entries or very
 * long names. The answer has to be queued with the fake dialogs before the call.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "ExtensionTest.h"
#include "FakeDialogs.h"
#include "FileList.h"
#include "FileListTexts.h"
#include "FileListView.h"

namespace {

void fill(FileListView& list, const QStringList& texts) {
    for (const QString& text : texts) {
        FileList::append(list, text);
    }
}

}  // namespace

// Path separators play no part. "/my.folder/contacts" is cut at the dot in the folder name and
// gives "folder/contacts", an entry without a dot gives itself, and a closing dot gives an empty
// extension.
TEST(GetFileExtension, TextBehindTheLastDotOfTheWholeEntry) {
    const struct {
        const char* path;
        const char* extension;
    } cases[] = {
        {"C:\\data\\a.vcf", "vcf"},
        {"/data/A.VCF", "VCF"},
        {"/data/a.vcf.bak", "bak"},
        {"/data/a.", ""},
        {"/my.folder/contacts", "folder/contacts"},
        {"/data/contacts", "/data/contacts"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetFileExtension(QLatin1String(c.path)), QLatin1String(c.extension)) << c.path;
    }
}

TEST(GetFileExtension, EntriesOfAnyLengthAreJudgedByTheirOwnExtension) {
    // 40,006 characters before the extension, far longer than a path on disk, since an entry is
    // any text a list may hold.
    const QString longName = QStringLiteral("/data/") + QString(40000, QLatin1Char('x'));
    EXPECT_EQ(GetFileExtension(longName + QStringLiteral(".vcf")), QStringLiteral("vcf"));
    EXPECT_EQ(GetFileExtension(longName), longName);
}

// The extension must be an unbroken piece of "vcf": "vc" and "cf" pass, "vf" skips a letter and
// "fc" has the order wrong. The empty text occurs in any text, so "/d/a." passes as well.
TEST(PassesVcardTest, ExtensionMustOccurWithinVcfIgnoringCase) {
    for (const char* passing : {"vcf", "VCF", "Vcf", "vc", "cf", "v", "c", "f", "F", ""}) {
        EXPECT_TRUE(PassesVcardTest(QLatin1String(passing))) << passing;
    }
    for (const char* failing : {"vcard", "txt", "vcf2", "fc", "vf", "bak", "folder/contacts"}) {
        EXPECT_FALSE(PassesVcardTest(QLatin1String(failing))) << failing;
    }
}

class ValidateListFilesTest : public ::testing::Test {
protected:
    FakeDialogs fake;
    FileListView list;
};

// "/d/a." and "/d/a.f" pass because an empty extension and a single "f" both occur within "vcf".
TEST_F(ValidateListFilesTest, AsksNothingWhenTheListIsEmptyOrEveryEntryPasses) {
    ValidateListFiles(list);
    fill(list, {QStringLiteral("/d/a.vcf"), QStringLiteral("/d/A.VCF"), QStringLiteral("/d/a."),
                QStringLiteral("/d/a.f")});
    ValidateListFiles(list);
    EXPECT_TRUE(fake.shown.isEmpty());
    EXPECT_EQ(FileList::count(list), 4);
}

// The last entry fails because of the dot in its folder name. Names keep the order of the list and
// end with a CR LF each, and a blank line follows before the explanation.
TEST_F(ValidateListFilesTest, QuestionNamesTheFailingEntriesInListOrder) {
    fill(list, {QStringLiteral("/d/a.vcf"), QStringLiteral("/d/b.txt"), QStringLiteral("/d/c.vcf"),
                QStringLiteral("/my.folder/contacts")});
    ValidateListFiles(list);
    ASSERT_EQ(fake.shown.size(), 1);
    const FakeDialogs::Shown& box = fake.shown[0];
    EXPECT_EQ(box.text,
              QStringLiteral("These files: \r\n\r\n/d/b.txt\r\n/my.folder/contacts\r\n\r\n"
                             "do not appear to be in the expected file format because "
                             "of their file extension.\r\n\r\n"
                             "Would you like to remove them from list?"));
    EXPECT_EQ(box.buttons, MessageButtons::YesNo);
    EXPECT_EQ(box.icon, MessageIcon::Question);
    EXPECT_EQ(box.caption, AppTitle());
}

// The second and fourth entries fail. Once one is removed the entries behind it move up, so a
// removal that kept using the old positions would take the wrong ones.
TEST_F(ValidateListFilesTest, YesRemovesEveryFailingEntryAndKeepsTheOthersInOrder) {
    fill(list, {QStringLiteral("/d/1.vcf"), QStringLiteral("/d/2.txt"), QStringLiteral("/d/3.vcf"),
                QStringLiteral("/d/2.txt"), QStringLiteral("/d/5.vcf")});
    fake.answerNextMessage(MessageAnswer::Yes);
    ValidateListFiles(list);
    // Equal entries are not merged: both are named, and both are removed.
    EXPECT_EQ(fake.messageTexts().value(0).count(QStringLiteral("/d/2.txt\r\n")), 2);
    EXPECT_EQ(entries(list), (QStringList{QStringLiteral("/d/1.vcf"), QStringLiteral("/d/3.vcf"),
                                          QStringLiteral("/d/5.vcf")}));
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

// The answer No is not remembered, so a later call asks about the same entries in the same words.
TEST_F(ValidateListFilesTest, NoKeepsTheListAndTheNextTestNamesTheEntriesAgain) {
    const QStringList texts{QStringLiteral("/d/1.vcf"), QStringLiteral("/d/2.bak"),
                            QStringLiteral("/d/3.vcf")};
    fill(list, texts);
    fake.answerNextMessage(MessageAnswer::No);
    ValidateListFiles(list);
    EXPECT_EQ(entries(list), texts);
    ValidateListFiles(list);
    ASSERT_EQ(fake.messageTexts().size(), 2);
    EXPECT_EQ(fake.messageTexts()[0], fake.messageTexts()[1]);
}

// Only the first MaxNamedEntries are named. The 15 further numbered ones and the long one make the
// "16 more", yet Yes removes these unnamed entries too.
TEST_F(ValidateListFilesTest, ManyFailingEntriesAreSummedUpAndAllRemovedOnYes) {
    for (int i = 1; i <= MaxNamedEntries + 15; ++i) {
        FileList::append(list, QStringLiteral("/d/%1.txt").arg(i));
    }
    const QString longEntry =
        QStringLiteral("/d/") + QString(5000, QLatin1Char('y')) + QStringLiteral(".txt");
    FileList::append(list, longEntry);
    FileList::append(list, QStringLiteral("/d/kept.vcf"));
    fake.answerNextMessage(MessageAnswer::Yes);
    ValidateListFiles(list);

    const QString text = fake.messageTexts().value(0);
    EXPECT_TRUE(text.startsWith(QStringLiteral("These files: \r\n\r\n/d/1.txt\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("/d/%1.txt\r\n").arg(MaxNamedEntries)));
    EXPECT_FALSE(text.contains(QStringLiteral("/d/%1.txt").arg(MaxNamedEntries + 1)));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n... and 16 more\r\n\r\ndo not appear")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Would you like to remove them from list?")));
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        EXPECT_LE(line.size(), MaxNamedLength + 20);
    }
    EXPECT_EQ(entries(list), QStringList{QStringLiteral("/d/kept.vcf")});
}

TEST(ExtensionQuestionText, ShortensAnOverlongNameInItsMiddle) {
    const QString longEntry =
        QStringLiteral("/start/") + QString(1000, QLatin1Char('z')) + QStringLiteral("/end.txt");
    const QString text = ExtensionQuestionText({longEntry});
    // The split gives the opening words at 0, an empty line at 1 and the name at 2.
    const QString named = text.split(QStringLiteral("\r\n")).value(2);
    // The entry has 7 + 1000 + 8 = 1015 characters. The dots count towards MaxNamedLength, and
    // both ends survive, so the folder and the extension in question can still be read.
    EXPECT_EQ(named.size(), MaxNamedLength);
    EXPECT_TRUE(named.startsWith(QStringLiteral("/start/zz")));
    EXPECT_TRUE(named.contains(QStringLiteral("...")));
    EXPECT_TRUE(named.endsWith(QStringLiteral("zz/end.txt")));
}
