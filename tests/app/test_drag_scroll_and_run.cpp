#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "DuringEvents.h"

#include "DragFixture.h"

namespace {

using DragGuardAndScrollTest = DragFixture;

TEST_F(DragGuardAndScrollTest, NoExchangeWhileARunOrAFilterWalksTheList) {
    fill(3);
    press(1);
    {
        FileList::OrderLock walking(list());
        moveOver(2);
        EXPECT_EQ(texts(), "e1 e2 e3");
        EXPECT_EQ(dragged(), 1);
    }
    moveOver(2);
    release();
    EXPECT_EQ(texts(), "e2 e1 e3");
}

// The run works on the entries listed at its start: a drag between two files reorders the list
// for the next run, and this run still meets every file once.
TEST_F(DragGuardAndScrollTest, ADragDuringARunReordersTheListForTheNextRunOnly) {
    const QString out = program.mkdir(QStringLiteral("out"));
    for (const char* name : {"e1.vcf", "e2.vcf", "e3.vcf"}) {
        FileList::append(list(), program.write(QStringLiteral("in/") + QLatin1String(name), "A"));
    }
    form.Text1->setText(QStringLiteral("A"));
    form.Text2->setText(QStringLiteral("AB"));
    form.Text3->setText(out);
    form.Option5->setChecked(true);
    // After the first file: the first entry dragged onto the last one, which the run has not met.
    DuringEvents during([&](int pass) {
        if (pass == 1) {
            press(1);
            moveOver(3);
            release();
        }
        return pass == 1;
    });
    form.PushButton1_Click();
    EXPECT_EQ(during.passes(), 2);
    EXPECT_EQ(texts(), "e3 e2 e1");
    for (const char* name : {"e1.vcf", "e2.vcf", "e3.vcf"}) {
        EXPECT_EQ(readBytes(program.file(QStringLiteral("in/") + QLatin1String(name))), "AB")
            << name;
    }
}

// An exchange near the top or the bottom of the screen brings the next entry into view.
TEST_F(DragGuardAndScrollTest, AnExchangeScrollsOnlyAboveScreenRow305AndFromRow365) {
    fill(40);
    // Ten and a half entries in view, so the entry after the tenth is partly shown.
    const int rowHeight = list().visualItemRect(entry(1)).height();
    list().resize(list().width(),
                  list().height() - viewport().height() + 10 * rowHeight + rowHeight / 2);
    ASSERT_LT(list().visualItemRect(entry(10)).bottom(), viewport().height());
    ASSERT_GT(list().visualItemRect(entry(11)).bottom(), viewport().height());

    enum Top { First, Twentieth, Bottom };
    const struct {
        const char* name;
        Top top;
        int pressed, over, y;
        int broughtIntoView;  // 0: the list does not scroll
    } cases[] = {
        {"above 305 the entry before", Twentieth, 21, 20, 304, 19},
        {"far above", Twentieth, 21, 20, 0, 19},
        {"305 scrolls nothing", Twentieth, 21, 20, 305, 0},
        {"364 scrolls nothing, not even onto a partly shown entry", First, 10, 11, 364, 0},
        {"from 365 the entry after", First, 10, 11, 365, 12},
        {"far below", First, 10, 11, 2000, 12},
        {"nothing lies above entry 1", First, 2, 1, 304, 0},
        {"nothing lies after the last entry", Bottom, 39, 40, 365, 0},
        {"no exchange, no scrolling", Twentieth, 21, 21, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.top == Bottom) {
            list().scrollToBottom();
        } else {
            list().scrollToItem(entry(c.top == First ? 1 : 20), QAbstractItemView::PositionAtTop);
        }
        const int scrolledBefore = list().verticalScrollBar()->value();
        press(c.pressed);
        screenY = c.y;
        moveOver(c.over);
        release();
        screenY = 330;
        if (c.broughtIntoView == 0) {
            EXPECT_EQ(list().verticalScrollBar()->value(), scrolledBefore);
        } else {
            EXPECT_NE(list().verticalScrollBar()->value(), scrolledBefore);
            EXPECT_TRUE(
                viewport().rect().contains(list().visualItemRect(entry(c.broughtIntoView))));
        }
    }
}

}  // namespace
