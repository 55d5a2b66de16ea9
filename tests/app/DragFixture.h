#pragma once

#include <QFileInfo>
#include <QImage>
#include <limits>

#include "Events.h"

#include "FileList.h"
#include "FileListView.h"
#include "ListDrag.h"
#include "PointerFixture.h"

// Dragging entries of the file list with synthetic presses, moves and releases on its viewport.
class DragFixture : public PointerFixture {
protected:
    // A run's event passes are counted: a slow piece must not add one.
    DragFixture() { setPieceEventInterval(std::numeric_limits<int>::max()); }
    ~DragFixture() override { setPieceEventInterval(savedInterval); }
    int savedInterval = pieceEventInterval();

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
