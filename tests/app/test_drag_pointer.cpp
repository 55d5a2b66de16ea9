/*
 * Checks which pointer the list shows during a drag and how the window's own pointer reacts to
 * moves over the list. The first test presses entries with "drag.ico" absent, usable and unusable;
 * the second sets the window pointer and then moves. Both also check that the order of the entries
 * still changes when the pointer cannot.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "DragFixture.h"

namespace {

using DragPointerTest = DragFixture;

TEST_F(DragPointerTest, TheListShowsTheDragPointerFromAnItemClickAndTheArrowAfterTheRelease) {
    fill(3);
    // Without "drag.ico" the list keeps the pointer it has.
    press(1);
    // The attribute is set only once a widget is given a cursor of its own.
    EXPECT_FALSE(list().testAttribute(Qt::WA_SetCursor));
    release();
    EXPECT_EQ(list().cursor().shape(), Qt::ArrowCursor);

    // The icon appears after the first drag and the next press shows it, so a missing file must
    // not be remembered.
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
             // Opening a named pipe for reading normally blocks until a writer comes, so a press
             // that simply opened it would hang here.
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

TEST_F(DragPointerTest, MovesOverTheListApplyTheDefaultPointerUnlessBusyAndBusyDoesNotStopTheDrag) {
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

}  // namespace
