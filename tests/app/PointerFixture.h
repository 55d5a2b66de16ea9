#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "Desktop.h"
#include "FakeDialogs.h"
#include "Form1.h"
#include "SettingsSandbox.h"
#include "TestFiles.h"

// The main window shown headless, with a program folder of its own, scripted dialogs and a
// pointer position on the screen that the test chooses. Mouse events are synthetic: each goes to
// the widget that lies deepest under the point, as the window system would deliver it.
class PointerFixture : public ::testing::Test {
protected:
    PointerFixture() {
        setProgramFolder(program.path());
        setCursorScreenPosSource([this] { return QPoint(10, screenY); });
        form.show();
    }
    ~PointerFixture() override {
        setCursorScreenPosSource({});
        setProgramFolder(QString());
    }

    // A point of widget that no visible child covers.
    static QPoint barePoint(const QWidget& widget) {
        for (int y = 2; y < widget.height() - 2; y += 3) {
            for (int x = 2; x < widget.width() - 2; x += 3) {
                if (!widget.childAt(x, y)) {
                    return QPoint(x, y);
                }
            }
        }
        ADD_FAILURE() << "no bare point in " << widget.objectName().toStdString();
        return QPoint();
    }

    // A mouse event at a point of widget, delivered to the window's deepest widget there.
    void mouse(QEvent::Type type, const QWidget& widget, QPoint point, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
        const QPoint inForm = widget.mapTo(&form, point);
        QWidget* receiver = form.childAt(inForm);
        if (!receiver) {
            receiver = &form;
        }
        QMouseEvent event(type, receiver->mapFrom(&form, inForm), form.mapToGlobal(inForm), button,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(receiver, &event);
    }
    void hover(const QWidget& widget, QPoint point) {
        mouse(QEvent::MouseMove, widget, point, Qt::NoButton, Qt::NoButton);
    }
    void hover(const QWidget& widget) { hover(widget, widget.rect().center()); }

    int pointerValue() { return form.pointer().value(); }
    Qt::CursorShape shownShape() const { return form.cursor().shape(); }

    SettingsSandbox settings;
    FakeDialogs fake;
    TempFolder program;
    int screenY = 330;  // inside the band in which a drag scrolls nothing
    Form1 form;
};
