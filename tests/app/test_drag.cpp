#include <functional>

#include "DragFixture.h"

namespace {

using DragTest = DragFixture;

TEST_F(DragTest, EachMoveExchangesTheDraggedTextWithTheEntryUnderThePointer) {
    const struct {
        const char* name;
        QList<int> path;  // pressed first, then moved over
        const char* after;
    } cases[] = {
        {"down over 4 and 5", {3, 4, 5}, "e1 e2 e4 e5 e3 e6"},
        {"a jump from 3 to 6", {3, 6}, "e1 e2 e6 e4 e5 e3"},
        {"up over 2 and 1", {3, 2, 1}, "e3 e1 e2 e4 e5 e6"},
        {"back and forth", {3, 4, 3}, "e1 e2 e3 e4 e5 e6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileList::clear(list());
        fill(6);
        press(c.path.first());
        EXPECT_TRUE(form.listDrag().mouseButtonDown());
        EXPECT_EQ(dragged(), c.path.first());
        for (int i = 1; i < c.path.size(); ++i) {
            moveOver(c.path[i]);
            // The dragged path sits under the pointer, selected.
            EXPECT_EQ(dragged(), c.path[i]);
            EXPECT_EQ(selected(), c.path[i]);
        }
        release();
        EXPECT_FALSE(form.listDrag().mouseButtonDown());
        EXPECT_EQ(texts(), c.after);
    }
}

TEST_F(DragTest, AnEqualTextUnderThePointerChangesNothing) {
    FileList::append(list(), QStringLiteral("/data/a.vcf"));
    FileList::append(list(), QStringLiteral("/data/same.vcf"));
    FileList::append(list(), QStringLiteral("/data/b.vcf"));
    FileList::append(list(), QStringLiteral("/data/same.vcf"));
    FileList::append(list(), QStringLiteral("/data/SAME.vcf"));
    press(2);
    for (const int over : {2, 4}) {
        moveOver(over);
        EXPECT_EQ(texts(), "a same b same SAME");
        EXPECT_EQ(selected(), 2);
        EXPECT_EQ(dragged(), 2);
    }
    moveOver(5);  // the comparison minds case
    EXPECT_EQ(texts(), "a SAME b same same");
}

TEST_F(DragTest, MovesWithoutAnEntryClickOrWithoutTheButtonChangeNothing) {
    fill(3);
    // Before the first item click: pressed on the empty part of the list.
    pressAt(emptyPoint());
    EXPECT_TRUE(form.listDrag().mouseButtonDown());
    EXPECT_EQ(form.listDrag().draggedItem(), nullptr);
    moveOver(1);
    moveOver(3);
    release();
    // After a click, moves with the button up.
    press(1);
    release();
    moveOver(2);
    EXPECT_EQ(texts(), "e1 e2 e3");
    // A move over no entry.
    press(1);
    mouse(QEvent::MouseMove, viewport(), emptyPoint(), Qt::NoButton, held);
    release();
    EXPECT_EQ(texts(), "e1 e2 e3");
}

TEST_F(DragTest, APressBesideTheEntriesDragsTheEntryDraggedLast) {
    fill(6);
    press(3);
    moveOver(4);
    release();
    pressAt(emptyPoint());
    moveOver(6);
    release();
    EXPECT_EQ(texts(), "e1 e2 e4 e6 e5 e3");
}

TEST_F(DragTest, AnyMouseButtonDrags) {
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        FileList::clear(list());
        fill(3);
        press(1, button);
        moveOver(2);
        release();
        EXPECT_EQ(texts(), "e2 e1 e3") << int(button);
    }
}

TEST_F(DragTest, ARemovedDraggedEntryCountsAsNoneUntilTheNextItemClick) {
    const struct {
        const char* name;
        std::function<void(FileListView&)> remove;
        const char* after;
    } cases[] = {
        {"removed by position", [](FileListView& l) { FileList::removeAt(l, 2); }, "e1 e3 e4"},
        {"cleared and listed anew",
         [](FileListView& l) {
             FileList::clear(l);
             for (const char* text : {"/data/e1.vcf", "/data/e3.vcf", "/data/e4.vcf"}) {
                 FileList::append(l, QLatin1String(text));
             }
         },
         "e1 e3 e4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileList::clear(list());
        fill(4);
        press(2);
        release();
        c.remove(list());
        EXPECT_EQ(form.listDrag().draggedItem(), nullptr);
        pressAt(emptyPoint());
        moveOver(1);
        moveOver(3);
        release();
        EXPECT_EQ(texts(), c.after);
        // The next item click drags again.
        press(1);
        moveOver(2);
        release();
        EXPECT_EQ(texts(), "e3 e1 e4");
    }
}

}  // namespace

// With the button held, the list keeps getting the moves after the pointer left it; past an edge
// lie rows the user cannot see, and no entry may travel there or be exchanged with them.
TEST_F(DragTest, MovesPastTheListsEdgesExchangeWithNoRowOutOfSight) {
    fill(60);
    list().scrollToItem(entry(30), QAbstractItemView::PositionAtCenter);
    const QRect inside = viewport().rect();
    const int firstShown = FileList::positionOf(list(), list().itemAt(5, 1));
    // The last entry whose middle is in sight, so a press there reaches it.
    const int lastShown = FileList::positionOf(list(), list().itemAt(5, inside.bottom())) - 1;
    ASSERT_GT(firstShown, 1);
    ASSERT_LT(lastShown, 60);
    const std::string before = texts();
    const struct {
        const char* name;
        int pressed;
        QList<QPoint> moves;
    } cases[] = {
        {"above the top edge", firstShown, {{5, -1}, {5, -30}, {5, -400}}},
        {"below the bottom edge",
         lastShown,
         {{5, inside.bottom() + 1}, {5, inside.bottom() + 30}, {5, inside.bottom() + 400}}},
        {"beside the list", firstShown + 2, {{-5, centreOf(firstShown + 3).y()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        press(c.pressed);
        for (const QPoint& point : c.moves) {
            QMouseEvent event(QEvent::MouseMove, point, viewport().mapToGlobal(point), Qt::NoButton,
                              held, Qt::NoModifier);
            QApplication::sendEvent(&viewport(), &event);
        }
        EXPECT_EQ(texts(), before);
        EXPECT_EQ(dragged(), c.pressed);
        // Back over an entry in sight, the drag goes on.
        moveOver(c.pressed + (c.pressed == lastShown ? -1 : 1));
        EXPECT_NE(texts(), before);
        release();
        FileList::clear(list());
        fill(60);
        list().scrollToItem(entry(30), QAbstractItemView::PositionAtCenter);
    }
}
