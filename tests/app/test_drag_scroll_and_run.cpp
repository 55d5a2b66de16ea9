#include <QApplication>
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
        {"364 scrolls nothing", First, 9, 10, 364, 0},
        {"no exchange onto a partly shown entry, no scrolling", First, 10, 11, 2000, 0},
        {"from 365 the entry after", First, 9, 10, 365, 11},
        {"far below", First, 9, 10, 2000, 11},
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

// Low on the screen every exchange at the last row in sight scrolls the next entry in; a slow drag
// down to the list's edge and past it, or up past the top edge high on the screen, moves the
// dragged path one place at a time, so every entry it passes keeps its order.
TEST_F(DragGuardAndScrollTest, ASlowDragPastAnEdgeKeepsTheOrderOfTheEntriesItPasses) {
    fill(40);
    const int rowHeight = list().visualItemRect(entry(1)).height();
    // Ten and a half entries in view: the row at the bottom edge is cut off.
    list().resize(list().width(),
                  list().height() - viewport().height() + 10 * rowHeight + rowHeight / 2);
    const struct {
        const char* name;
        int top, pressed, screenY, step;
        bool wideColumn;  // wider than the list, scrolled to its end
    } cases[] = {
        {"down past the bottom edge", 1, 5, 600, 2, false},
        {"up past the top edge", 20, 25, 0, -2, false},
        {"down, the column wider than the list", 1, 5, 600, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileList::clear(list());
        fill(40);
        list().setColumnWidth(0, c.wideColumn ? 3 * viewport().width() : viewport().width() / 2);
        list().horizontalScrollBar()->setValue(list().horizontalScrollBar()->maximum());
        list().scrollToItem(entry(c.top), QAbstractItemView::PositionAtTop);
        const QString draggedName = QStringLiteral("e%1").arg(c.pressed);
        QStringList others = QString::fromStdString(texts()).split(QLatin1Char(' '));
        others.removeOne(draggedName);
        pressAt(QPoint(20, centreOf(c.pressed).y()));
        screenY = c.screenY;
        const int end = c.step > 0 ? viewport().height() + 3 * rowHeight : -3 * rowHeight;
        for (int y = centreOf(c.pressed).y(); c.step > 0 ? y < end : y > end; y += c.step) {
            QMouseEvent event(QEvent::MouseMove, QPoint(20, y),
                              viewport().mapToGlobal(QPoint(20, y)), Qt::NoButton, held,
                              Qt::NoModifier);
            QApplication::sendEvent(&viewport(), &event);
        }
        release();
        screenY = 330;
        QStringList after = QString::fromStdString(texts()).split(QLatin1Char(' '));
        const qsizetype travelled = after.indexOf(draggedName) + 1 - c.pressed;
        EXPECT_GT(qAbs(travelled), 10) << "the list scrolled along";
        after.removeOne(draggedName);
        EXPECT_EQ(after.join(QLatin1Char(' ')).toStdString(),
                  others.join(QLatin1Char(' ')).toStdString());
    }
}

}  // namespace
