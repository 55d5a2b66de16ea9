#include <sys/stat.h>

#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "DuringEvents.h"
#include "FileList.h"
#include "FileListView.h"
#include "ListDrag.h"
#include "PointerFixture.h"

namespace {

// Dragging entries of the file list with synthetic presses, moves and releases on its viewport.
class DragTest : public PointerFixture {
protected:
    FileListView& list() { return *form.ListView1; }
    QWidget& viewport() { return *list().viewport(); }
    QTreeWidgetItem* entry(int position) { return FileList::entryAt(list(), position); }
    QPoint centreOf(int position) { return list().visualItemRect(entry(position)).center(); }
    // A point of the list below its last entry.
    QPoint emptyPoint() { return QPoint(20, viewport().height() - 3); }

    void fill(int count) {
        for (int i = 1; i <= count; ++i) {
            FileList::append(list(), QStringLiteral("/data/e%1.vcf").arg(i));
        }
    }
    // The entries' file names without folder and extension, one blank between them.
    std::string texts() {
        QStringList names;
        for (int i = 1; i <= FileList::count(list()); ++i) {
            names << QFileInfo(FileList::entryText(list(), i)).baseName();
        }
        return names.join(QLatin1Char(' ')).toStdString();
    }
    int selected() { return FileList::positionOf(list(), FileList::selectedEntry(list())); }
    int dragged() { return FileList::positionOf(list(), form.listDrag().draggedItem()); }

    void pressAt(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        held = button;
        mouse(QEvent::MouseButtonPress, viewport(), point, button, button);
    }
    void press(int position, Qt::MouseButton button = Qt::LeftButton) {
        pressAt(centreOf(position), button);
    }
    void moveOver(int position) {
        mouse(QEvent::MouseMove, viewport(), centreOf(position), Qt::NoButton, held);
    }
    void release() {
        mouse(QEvent::MouseButtonRelease, viewport(), viewport().rect().center(), held,
              Qt::NoButton);
        held = Qt::NoButton;
    }
    void writeDragIcon() {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(program.file(QStringLiteral("drag.ico")), "ICO"));
    }

    Qt::MouseButton held = Qt::NoButton;
};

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

TEST_F(DragTest, TheListShowsTheDragPointerFromAnItemClickAndTheArrowAfterTheRelease) {
    fill(3);
    // Without "drag.ico" the list keeps the pointer it has.
    press(1);
    EXPECT_FALSE(list().testAttribute(Qt::WA_SetCursor));
    release();
    EXPECT_EQ(list().cursor().shape(), Qt::ArrowCursor);

    writeDragIcon();
    press(2);
    EXPECT_EQ(list().cursor().shape(), Qt::BitmapCursor);
    moveOver(3);
    release();
    EXPECT_EQ(list().cursor().shape(), Qt::ArrowCursor);
    press(1);
    EXPECT_EQ(list().cursor().shape(), Qt::BitmapCursor);
    release();

    // An unusable "drag.ico" leaves the arrow of the release, and the drag goes on.
    const QString icon = program.file(QStringLiteral("drag.ico"));
    const struct {
        const char* name;
        std::function<void()> make;
    } unusable[] = {
        {"not a picture", [&] { writeBytes(icon, "not a picture"); }},
        {"a folder", [&] { QFile::remove(icon), program.mkdir(QStringLiteral("drag.ico")); }},
        {"a named pipe",
         [&] {
             QDir(icon).removeRecursively();
             ASSERT_EQ(::mkfifo(QFile::encodeName(icon).constData(), 0600), 0);
         }},
    };
    for (const auto& u : unusable) {
        SCOPED_TRACE(u.name);
        u.make();
        FileList::clear(list());
        fill(3);
        press(1);
        EXPECT_EQ(list().cursor().shape(), Qt::ArrowCursor);
        moveOver(2);
        release();
        EXPECT_EQ(texts(), "e2 e1 e3");
    }
    EXPECT_TRUE(fake.shown.isEmpty());
}

TEST_F(DragTest, MovesOverTheListApplyTheDefaultPointerUnlessBusyAndBusyDoesNotStopTheDrag) {
    fill(3);
    form.pointer().set(WindowPointer::Hand);
    moveOver(1);
    EXPECT_EQ(form.pointer().value(), WindowPointer::Default);

    form.pointer().set(WindowPointer::Busy);  // a folder addition handling its events
    press(1);
    moveOver(2);
    release();
    EXPECT_EQ(form.pointer().value(), WindowPointer::Busy);
    EXPECT_EQ(texts(), "e2 e1 e3");
}

TEST_F(DragTest, NoExchangeWhileARunOrAFilterWalksTheList) {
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

TEST_F(DragTest, ADragDuringARunLeavesTheOrderSoNoFileIsMetTwice) {
    const QString out = program.mkdir(QStringLiteral("out"));
    for (const char* name : {"e1.vcf", "e2.vcf", "e3.vcf"}) {
        FileList::append(list(), program.write(QStringLiteral("in/") + QLatin1String(name), "A"));
    }
    form.Text1->setText(QStringLiteral("A"));
    form.Text2->setText(QStringLiteral("B"));
    form.Text3->setText(out);
    form.Option4->setChecked(true);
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
    EXPECT_EQ(texts(), "e1 e2 e3");
    for (const char* name : {"e1.vcf", "e2.vcf", "e3.vcf"}) {
        EXPECT_EQ(readBytes(out + QLatin1Char('/') + QLatin1String(name)), "B") << name;
    }
    // Once the run has ended the list can be reordered again.
    press(1);
    moveOver(3);
    release();
    EXPECT_EQ(texts(), "e3 e2 e1");
}

// An exchange near the top or the bottom of the screen brings the next entry into view.
TEST_F(DragTest, AnExchangeScrollsOnlyAboveScreenRow305AndFromRow365) {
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
