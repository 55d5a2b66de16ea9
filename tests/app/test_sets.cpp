/*
 * Exercises the list of find and replace sets: adding, removing, selecting, saving to a file and
 * loading back. The sets live in the form's two combo boxes, one for the find texts and one for
 * the replacements, which must keep equal positions. Handlers are called directly, and their
 * dialogs take answers that a test has queued beforehand. Much of the detail concerns "::", which
 * separates the two texts both in the input box and in the saved file, so a text that has colons
 * at the wrong place cannot survive saving and loading.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <functional>

#include "FakeDialogs.h"
#include "Form1.h"
#include "Form2.h"
#include "SetList.h"
#include "SettingsSandbox.h"
#include "TestFiles.h"

namespace {

// The main window's set list, driven through its handlers with scripted dialogs.
class SetsTest : public ::testing::Test {
protected:
    // Made anew on each call; the sets themselves stay in the combo boxes, so each such object
    // sees the same list.
    SetList sets() { return SetList(*form.Combo1, *form.Combo2); }
    void addSet(const QString& answer) {
        // Must come before the click, because the handler asks for its input while it runs.
        fake.answerNextInput(answer);
        form.PushButton7_Click();
    }
    void expectSets(const QStringList& finds, const QStringList& replacements) {
        EXPECT_EQ(sets().findTexts(), finds);
        EXPECT_EQ(sets().replaceTexts(), replacements);
    }
    // "Load Sets", with the dialog worked by `work` in place of its modal loop.
    void loadSets(const std::function<void(Form2&)>& work) {
        int shown = 0;
        // The runner belongs to the class, not to one dialog, and it captures locals by reference.
        // It therefore has to be taken away again before this method returns.
        Form2::setModalRunner([&](Form2& dialog) {
            ++shown;
            work(dialog);
            return dialog.result();
        });
        form.PushButton10_Click();
        Form2::setModalRunner({});
        // Without the count a dialog that never opened would skip the checks inside `work`
        // unnoticed.
        EXPECT_EQ(shown, 1);
    }

    // Members are built in this order and destroyed in reverse, so the form is created last and
    // goes first, with the settings sandbox and the fake dialogs in place for its whole life.
    SettingsSandbox settings;
    FakeDialogs fake;
    TempFolder folder;
    Form1 form;
};

TEST_F(SetsTest, AddSetSplitsTheAnswerAtDoubleColonsAndTrimsNothing) {
    // The answer is cut at the leftmost "::", so ":::" gives an empty find text and ":" as
    // replacement. Text from a second separator on is dropped, as "a::b::c" shows.
    const struct {
        const char* answer;
        const char* find;
        const char* replacement;
    } cases[] = {
        {"findwhat::replacewith", "findwhat", "replacewith"},
        {"a::b::c", "a", "b"},
        {"::", "", ""},
        {":::", "", ":"},
        {"a:::b", "a", ":b"},
        {" a :: b ", " a ", " b "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case appends one set, and expectSets() compares the complete lists.
        sets().clear();
        fake.clear();
        addSet(QLatin1String(c.answer));
        ASSERT_EQ(fake.shown.size(), 1);  // the input box, nothing else
        EXPECT_EQ(fake.shown[0].text,
                  QStringLiteral("Enter find and replace set (use :: to separate find text and "
                                 "replace text):"));
        EXPECT_EQ(fake.shown[0].caption, AppTitle());
        EXPECT_EQ(fake.shown[0].defaultText, QStringLiteral("findwhat::replacewith"));
        expectSets({QLatin1String(c.find)}, {QLatin1String(c.replacement)});
    }
}

TEST_F(SetsTest, AddSetRefusesAnAnswerWithoutDoubleColonAndIgnoresCancel) {
    addSet(QStringLiteral("a:b"));
    EXPECT_EQ(fake.messageTexts(),
              QStringList{QStringLiteral(
                  "You must use :: to separate the find text from the replace text")});
    fake.clear();
    // A null answer stands for Cancel, which must give no complaint about missing colons.
    addSet(QString());
    EXPECT_EQ(fake.shown.size(), 1);  // only the input box
    // Covers the refused answer as well: neither attempt may leave a set behind.
    EXPECT_EQ(sets().count(), 0);
    EXPECT_EQ(form.Combo2->count(), 0);
}

TEST_F(SetsTest, RemoveSelectedSetTakesTheThirdSetFromBothLists) {
    for (const char* answer : {"a::1", "b::2", "c::3", "d::4"}) {
        addSet(QLatin1String(answer));
    }
    form.PushButton6_Click();  // nothing selected: nothing happens
    EXPECT_EQ(sets().count(), 4);
    // Only the replacement list is used to select; the set must still disappear from both lists.
    form.Combo2->setCurrentIndex(2);
    form.PushButton6_Click();
    expectSets({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")},
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")});
    form.PushButton4_Click();
    EXPECT_EQ(form.Combo1->count() + form.Combo2->count(), 0);
    EXPECT_TRUE(fake.messageTexts().isEmpty());
}

TEST_F(SetsTest, ChoosingInEitherListSelectsTheSamePositionInTheOther) {
    for (const char* answer : {"a::1", "b::2", "c::3"}) {
        addSet(QLatin1String(answer));
    }
    EXPECT_FALSE(form.Combo1->isEditable());
    EXPECT_FALSE(form.Combo2->isEditable());
    // Each step chooses a position that neither list holds yet, so the other list must really have
    // moved. -1, no selection, is passed on too.
    form.Combo2->setCurrentIndex(1);
    EXPECT_EQ(form.Combo1->currentIndex(), 1);
    form.Combo1->setCurrentIndex(2);
    EXPECT_EQ(form.Combo2->currentIndex(), 2);
    form.Combo1->setCurrentIndex(-1);
    EXPECT_EQ(form.Combo2->currentIndex(), -1);
}

TEST_F(SetsTest, SaveSetsAsksForAPathAndCancelWritesNothing) {
    addSet(QStringLiteral("a::b"));
    form.PushButton12_Click();
    // The first box is the input box of addSet(), so the chooser is at index 1. With no answer
    // queued for it, it counts as cancelled.
    ASSERT_EQ(fake.shown.size(), 2);
    EXPECT_EQ(fake.shown[1].kind, FakeDialogs::Kind::SaveChooser);
    EXPECT_EQ(fake.shown[1].request.title, QStringLiteral("Save"));
    EXPECT_EQ(fake.shown[1].request.filter,
              QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|"));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// Before anything is written, "Save Sets" names the sets that would not load back as they are, and
// what each would come back as; No writes nothing and asks nothing more, Yes saves them in the
// file's own form.
TEST_F(SetsTest, SaveSetsNamesTheSetsThatWouldNotLoadBackBeforeWriting) {
    // Appended directly, because the input box could not produce them all: "x::y::z" typed there
    // would become x / y.
    sets().append(QStringLiteral("TEL:"), QStringLiteral("PHONE:"));
    sets().append(QStringLiteral("N"), QStringLiteral("M"));
    sets().append(QStringLiteral("x"), QStringLiteral("y::z"));
    const QString path = folder.file(QStringLiteral("sets.txt"));
    // Set 1 is saved as "TEL:::PHONE:", whose leftmost "::" starts right after "TEL", hence
    // ":PHONE:". Set 2 loads back unchanged and is left out, but the numbering still counts it.
    const QString question = QStringLiteral(
        "These sets will not load back as they are, because \"::\" also separates the find text "
        "from the replacement text in the saved file:\r\n\r\n"
        "Set 1: find \"TEL:\", replace with \"PHONE:\" would load back as find \"TEL\", "
        "replace with \":PHONE:\"\r\n"
        "Set 3: find \"x\", replace with \"y::z\" would load back as find \"x\", replace with "
        "\"y\"\r\n\r\n"
        "Save the sets anyway?");
    const struct {
        const char* name;
        bool fileThere;
        MessageAnswer answer;
        int boxes;  // the chooser, the question, the overwrite question
        // A null array means that no file may exist; "old" means that the existing one was not
        // touched.
        QByteArray fileAfter;
    } cases[] = {
        {"No, new file", false, MessageAnswer::No, 2, {}},
        {"No, existing file", true, MessageAnswer::No, 2, "old"},
        {"Yes, new file", false, MessageAnswer::Yes, 2, "TEL:::PHONE:\r\nN::M\r\nx::y::z\r\n"},
        {"Yes, existing file: the overwrite question follows", true, MessageAnswer::Yes, 3,
         "TEL:::PHONE:\r\nN::M\r\nx::y::z\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        if (c.fileThere) {
            writeBytes(path, "old");
        }
        fake.clear();
        fake.answerNextSaveChooser(path);
        // Message answers are queued in the order of the boxes: the question about the sets first,
        // then the one about overwriting.
        fake.answerNextMessage(c.answer);
        if (c.boxes == 3) {
            fake.answerNextMessage(MessageAnswer::Yes);  // overwrite
        }
        form.PushButton12_Click();
        // The index below is valid only if the boxes are there. The sets were not typed in, so the
        // chooser is box 0 and the question box 1.
        ASSERT_EQ(fake.shown.size(), c.boxes);
        EXPECT_EQ(fake.shown[1].text, question);
        EXPECT_EQ(fake.shown[1].buttons, MessageButtons::YesNo);
        EXPECT_EQ(fake.shown[1].icon, MessageIcon::None);
        EXPECT_EQ(fake.shown[1].caption, AppTitle());
        if (c.fileAfter.isNull()) {
            EXPECT_FALSE(QFile::exists(path));
        } else {
            EXPECT_EQ(readBytes(path), c.fileAfter);
        }
    }
}

TEST_F(SetsTest, SaveSetsAsksNothingWhenEverySetLoadsBackAndNamesTenOfALongList) {
    // Colons alone do no harm: "N:::M" is cut after "N" and gives ":M" again, and "a:b::c:" holds
    // just one "::".
    sets().append(QStringLiteral("N"), QStringLiteral(":M"));
    sets().append(QStringLiteral("a:b"), QStringLiteral("c:"));
    const QString path = folder.file(QStringLiteral("plain.txt"));
    fake.answerNextSaveChooser(path);
    form.PushButton12_Click();
    EXPECT_TRUE(fake.messageTexts().isEmpty());
    EXPECT_EQ(readBytes(path), QByteArray("N:::M\r\na:b::c:\r\n"));

    for (int i = 1; i <= 12; ++i) {
        // These follow the two sets above, so "F1:" is set 3 and "F10:" set 12. Ten are named, and
        // "F11:" and "F12:" make up the "2 more".
        sets().append(QStringLiteral("F%1:").arg(i), QStringLiteral("x"));
    }
    fake.answerNextSaveChooser(path);
    fake.answerNextMessage(MessageAnswer::No);
    form.PushButton12_Click();
    // One message in all: the first save asked nothing, and after No the question about
    // overwriting the existing file does not come.
    ASSERT_EQ(fake.messageTexts().size(), 1);
    const QString question = fake.messageTexts()[0];
    EXPECT_TRUE(question.contains(QStringLiteral("Set 12: find \"F10:\"")));
    EXPECT_FALSE(question.contains(QStringLiteral("F11:")));
    EXPECT_TRUE(question.contains(QStringLiteral("\r\nand 2 more\r\n\r\nSave the sets anyway?")));
    // The colon belongs to the searched text; without it "Set 10" would match as well.
    EXPECT_FALSE(question.contains(QStringLiteral("Set 1:"))) << "N / :M loads back";
    EXPECT_EQ(readBytes(path), QByteArray("N:::M\r\na:b::c:\r\n")) << "No writes nothing";
}

TEST_F(SetsTest, ASaveThatFailsIsReportedByTheSaveCommand) {
    addSet(QStringLiteral("a::b"));
    // The chosen path is a folder, so no file can be opened for writing there.
    fake.answerNextSaveChooser(folder.mkdir(QStringLiteral("a folder")));
    fake.answerNextMessage(MessageAnswer::Yes);  // the path exists: overwrite?
    form.PushButton12_Click();
    const QStringList reports = fake.errorReports();
    ASSERT_EQ(reports.size(), 1);
    // The compared text ends before the line number, so edits to the handler do not break this
    // test.
    EXPECT_TRUE(reports[0].contains(
        QStringLiteral("\r\nin Zelphico2021/08/31.Form1.PushButton12_Click at line ")));
}

TEST_F(SetsTest, ASavedFileComesBackThroughLoadSetsAfterTheListedSets) {
    addSet(QStringLiteral("x::y::z"));  // appends x / y
    // These letters show the encoding: each is written as one byte, e9 and 80, as in Windows-1252.
    // UTF-8 would take two and three bytes, and Latin-1 has no euro sign.
    addSet(QStringLiteral("caf\u00e9::\u20ac"));
    const QString path = folder.file(QStringLiteral("sets.txt"));
    fake.answerNextSaveChooser(path);
    form.PushButton12_Click();
    EXPECT_EQ(readBytes(path), QByteArray("x::y\r\ncaf\xe9::\x80\r\n"));

    loadSets([&](Form2& dialog) {
        EXPECT_EQ(dialog.Text2->text(), QStringLiteral("::"));
        EXPECT_EQ(dialog.parentWidget(), nullptr);  // no owner window
        dialog.Text1->setText(path);
        dialog.PushButton1_Click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);  // closed by the load
    });
    // Loading appends and does not merge, so both sets are now listed twice.
    expectSets({QStringLiteral("x"), QStringLiteral("caf\u00e9"), QStringLiteral("x"),
                QStringLiteral("caf\u00e9")},
               {QStringLiteral("y"), QStringLiteral("\u20ac"), QStringLiteral("y"),
                QStringLiteral("\u20ac")});
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

TEST_F(SetsTest, AnEmptySeparatorIsStoredAndShownEmptyAtTheNextOpening) {
    // Emptied in one opening and read in the next: an empty separator must be kept as a choice and
    // not be replaced by the "::" that the dialog otherwise offers.
    loadSets([](Form2& dialog) {
        dialog.Text2->clear();
        dialog.PushButton2_Click();
    });
    loadSets([](Form2& dialog) { EXPECT_EQ(dialog.Text2->text(), QString()); });
}

}  // namespace
