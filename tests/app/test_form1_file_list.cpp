/*
 * Checks the commands that remove entries from the file list: the two name filters, the clear
 * button and the double-click. The filters ask for a text through the faked input dialog, and
 * DuringEvents runs a callback while the command handles events, which lets a test observe or
 * disturb the list midway. The window pointer doubles as the busy state: Busy makes the clear
 * button and the double-click do nothing, and a filter that ran ends with Arrow.
 */
#include <QPushButton>
#include <QTest>

#include "DuringEvents.h"
#include "RunFixture.h"

namespace {

class FileListCommands : public RunFixture {
protected:
    void list(const QStringList& texts) {
        for (const QString& text : texts) {
            FileList::append(*form.ListView1, text);
        }
    }
    // Reads the entries in list order; positions in FileList count from 1.
    QStringList texts() const {
        QStringList result;
        for (int i = 1; i <= FileList::count(*form.ListView1); ++i) {
            result << FileList::entryText(*form.ListView1, i);
        }
        return result;
    }
    const QString abc = QStringLiteral("C:\\x\\abc.vcf");
    const QString other = QStringLiteral("C:\\y\\other.vcf");
};

TEST_F(FileListCommands, NameFiltersAskAndRemoveWithTheBusyThenTheArrowPointer) {
    struct Case {
        QPushButton* button;
        QString prompt;
        QStringList after;
    } const cases[] = {
        {form.PushButton17, QStringLiteral("Remove entries containing: "), {other}},
        {form.PushButton11, QStringLiteral("Remove entries not containing: "), {abc}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt.toStdString());
        FileList::clear(*form.ListView1);
        list({abc, other});
        fake.clear();
        // Hand is neither Busy nor Arrow, so both later pointer values must come from the command
        // itself.
        form.pointer().set(WindowPointer::Hand);
        QList<int> pointerWhileTesting;
        DuringEvents during([&](int) {
            pointerWhileTesting << form.pointer().value();
            return false;
        });
        // The entries are in lower case, so a match shows that the filter ignores case. "ABC" is
        // found in abc.vcf only: the first button removes that entry and leaves other.vcf, the
        // second does the reverse.
        fake.answerNextInput(QStringLiteral("ABC"));
        c.button->click();
        ASSERT_EQ(fake.shown.size(), 1);
        EXPECT_EQ(fake.shown[0].kind, FakeDialogs::Kind::Input);
        EXPECT_EQ(fake.shown[0].text, c.prompt);
        EXPECT_EQ(fake.shown[0].caption, AppTitle());
        EXPECT_EQ(fake.shown[0].defaultText, QString());
        EXPECT_EQ(texts(), c.after);
        EXPECT_EQ(pointerWhileTesting, (QList<int>{WindowPointer::Busy, WindowPointer::Busy}));
        EXPECT_EQ(form.pointer().value(), WindowPointer::Arrow);
    }
}

TEST_F(FileListCommands, EmptyAnswerOrCancelChangesNothing) {
    list({abc, other});
    // Hand must survive, which shows that a command without a text stops before it touches the
    // pointer.
    form.pointer().set(WindowPointer::Hand);
    for (QPushButton* button : {form.PushButton17, form.PushButton11}) {
        button->click();  // unanswered: a cancel
        EXPECT_EQ(texts(), (QStringList{abc, other}));
        EXPECT_EQ(form.pointer().value(), WindowPointer::Hand);
    }
}

TEST_F(FileListCommands, FilterOnAnEmptyListStillEndsWithTheArrow) {
    fake.answerNextInput(QStringLiteral("x"));
    form.PushButton11->click();
    EXPECT_EQ(form.pointer().value(), WindowPointer::Arrow);
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

// A failure while testing is reported by the command's trap, and the busy state still ends.
TEST_F(FileListCommands, FilterFailureIsReportedAndTheBusyStateEnds) {
    // The callback takes the first entry away during the test, so the list shrinks from three to
    // two under the filter. The last abc.vcf matches but must stay: entries are removed only after
    // the whole list was tested.
    list({abc, other, abc});
    DuringEvents during([&](int pass) {
        if (pass == 1) {
            FileList::removeAt(*form.ListView1, 1);
            return true;
        }
        return false;
    });
    fake.answerNextInput(QStringLiteral("abc"));
    form.PushButton17->click();
    const QStringList reports = fake.errorReports();
    ASSERT_EQ(reports.size(), 1);
    // The text is compared only up to the line number, so the number itself may change.
    EXPECT_TRUE(reports[0].contains(
        QStringLiteral("\r\nin Zelphico2021/08/31.Form1.PushButton17_Click at line ")));
    EXPECT_EQ(texts(), (QStringList{other, abc})) << "nothing removed";
    EXPECT_EQ(form.pointer().value(), WindowPointer::Arrow);
}

TEST_F(FileListCommands, ClearListAndDoubleClickWaitWhileBusy) {
    list({abc, other});
    // With an entry selected, the double-click has something to remove, so only the Busy pointer
    // can be what holds it back.
    FileList::select(*form.ListView1, FileList::entryAt(*form.ListView1, 1));
    form.pointer().set(WindowPointer::Busy);
    form.PushButton2->click();
    form.ListView1_DblClick();
    EXPECT_EQ(texts(), (QStringList{abc, other}));

    form.pointer().set(WindowPointer::Arrow);
    // The selection made above is still there, so the same call now removes the first entry.
    form.ListView1_DblClick();
    EXPECT_EQ(texts(), QStringList{other});
    form.PushButton2->click();
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_TRUE(fake.shown.isEmpty());
}

TEST_F(FileListCommands, DoubleClickRemovesTheSelectedEntryOnly) {
    form.ListView1_DblClick();  // empty list
    list({abc, other, abc});
    form.ListView1_DblClick();  // nothing selected
    EXPECT_EQ(FileList::count(*form.ListView1), 3);

    // A real double-click on the third entry: the press selects it, a left double-click removes
    // it; the other buttons select it and remove nothing.
    form.show();
    const struct {
        Qt::MouseButton button;
        int countAfter;
    } clicks[] = {{Qt::RightButton, 3}, {Qt::MiddleButton, 3}, {Qt::LeftButton, 2}};
    // The left button comes last because it shrinks the list; the other two must still find a
    // third entry.
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.button);
        QTreeWidgetItem* third = FileList::entryAt(*form.ListView1, 3);
        const QPoint at = form.ListView1->visualItemRect(third).center();
        // visualItemRect answers in viewport coordinates, so the click goes to the viewport and
        // not to the list widget.
        QTest::mouseDClick(form.ListView1->viewport(), click.button, Qt::NoModifier, at);
        EXPECT_EQ(FileList::count(*form.ListView1), click.countAfter);
    }
    // The first abc.vcf has the same text as the removed third entry and stays, so removal goes by
    // the entry and not by its text.
    EXPECT_EQ(texts(), (QStringList{abc, other}));
    EXPECT_TRUE(fake.shown.isEmpty());
}

}  // namespace
