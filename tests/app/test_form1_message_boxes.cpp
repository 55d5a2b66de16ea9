/*
 * Runs the dialog functions against real Qt boxes and checks what the user would see and what the
 * caller gets back. A modal call blocks until its box is gone, so each test first arms
 * whenModalShows(), which starts a timer and returns, and then makes the call. The timer fires
 * inside the box's own event loop, hands the box to the test's callback and closes it if the
 * callback did not. By the time the call returns, the callback has filled the test's local
 * variables, which are then compared.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Dialogs.h"

namespace {

// Works the real Qt box as soon as it is up; a box that is still open after five seconds is
// closed, so the test can never hang on it.
void whenModalShows(std::function<void(QWidget*)> work) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    int waited = 0;
    // The counter is captured by value because this function has returned long before the first
    // tick; mutable lets the lambda count on its own copy from one tick to the next.
    QObject::connect(poll, &QTimer::timeout, [poll, work, waited]() mutable {
        QWidget* box = QApplication::activeModalWidget();
        waited += 5;
        // Time is counted only until a box appears. With 5 added per tick, the 1001st tick reaches
        // 5005 and ends the polling if none has come up.
        if (box || waited > 5000) {
            // Stopped before the callback runs, since that may process events and a further tick
            // would start the work a second time. deleteLater is needed because this code is
            // running inside the timer's own signal.
            poll->stop();
            poll->deleteLater();
            if (box) {
                work(box);
                if (box->isVisible()) {
                    box->close();
                }
                // A box that refuses its close would leave the test waiting.
                if (auto* dialog = qobject_cast<QDialog*>(box); dialog && dialog->isVisible()) {
                    dialog->done(QDialog::Rejected);
                }
            }
        }
    });
    poll->start();
}

// A window closed by an earlier test asked the application to quit while no loop ran; that
// request would end every dialog's own loop at once. A short run of the main loop clears it.
class Form1MessageBoxes : public ::testing::Test {
protected:
    Form1MessageBoxes() {
        // exit() has an effect only on a running loop, so it is queued first and carried out once
        // exec() has started.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

struct BoxSeen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString title;
    QString text;
    bool closed = false;  // the press or close ended the box
};

// Reads the box before pressing anything, because the press ends it. NoButton stands for the
// Escape key and Close for the title bar; any other value must be a button the box really has.
BoxSeen inspectAndPress(QWidget* widget, QMessageBox::StandardButton press) {
    BoxSeen seen;
    auto* box = qobject_cast<QMessageBox*>(widget);
    // The defaults go back with closed still false, so a box of another kind fails the test even
    // in cases that expect no icon.
    if (!box) {
        return seen;
    }
    seen = {box->icon(), box->standardButtons(), box->windowTitle(), box->text()};
    if (press == QMessageBox::NoButton) {
        QTest::keyClick(box, Qt::Key_Escape);
    } else if (press == QMessageBox::Close) {
        box->close();  // the title bar's close button
    } else {
        box->button(press)->click();
    }
    seen.closed = !box->isVisible();
    return seen;
}

TEST_F(Form1MessageBoxes, QtBoxesShowTheirIconsButtonsAndCaptions) {
    struct Case {
        const char* name;
        // Boxes that give no answer return true here, so that all cases can be compared in the
        // same way.
        std::function<bool()> show;
        QMessageBox::StandardButton press;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QString title;
        bool answer;
    } const cases[] = {
        {"message",
         [] {
             showMessage(QStringLiteral("Done."));
             return true;
         },
         QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, AppTitle(), true},
        {"question, Yes", [] { return askYesNo(QStringLiteral("Remove?")); }, QMessageBox::Yes,
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, AppTitle(), true},
        {"question, Escape", [] { return askYesNo(QStringLiteral("Remove?")); },
         QMessageBox::NoButton, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         AppTitle(), false},
        {"question, No", [] { return askYesNo(QStringLiteral("Remove?")); }, QMessageBox::No,
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, AppTitle(), false},
        {"question, closed", [] { return askYesNo(QStringLiteral("Remove?")); }, QMessageBox::Close,
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, AppTitle(), false},
        {"question without icon, Yes",
         [] {
             return dialogs().messageBox(QStringLiteral("Overwrite?"), MessageButtons::YesNo,
                                         MessageIcon::None, AppTitle()) == MessageAnswer::Yes;
         },
         QMessageBox::Yes, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No, AppTitle(),
         true},
        {"question without icon, closed",
         [] {
             return dialogs().messageBox(QStringLiteral("Overwrite?"), MessageButtons::YesNo,
                                         MessageIcon::None, AppTitle()) == MessageAnswer::Yes;
         },
         QMessageBox::Close, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No, AppTitle(),
         false},
        {"error report",
         [] {
             showErrorReportBox(QStringLiteral("Gone\r\nin X at line 3\r\rPlease"));
             return true;
         },
         QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok,
         QStringLiteral("Application Error"), true},
        {"critical",
         [] {
             showCritical(QStringLiteral("a.txt"), QStringLiteral("File Not Found"));
             return true;
         },
         QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, QStringLiteral("File Not Found"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxSeen seen;
        // Must come before c.show(), which does not return until the box is closed.
        whenModalShows([&](QWidget* box) { seen = inspectAndPress(box, c.press); });
        EXPECT_EQ(c.show(), c.answer);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_TRUE(seen.closed);
    }
    BoxSeen report;
    // The loop does not compare texts, so the report is shown once more for its text. A carriage
    // return with line feed becomes one line break and a lone carriage return becomes one as well,
    // so the two in a row before "Please" give an empty line.
    whenModalShows([&](QWidget* box) { report = inspectAndPress(box, QMessageBox::Ok); });
    showErrorReportBox(QStringLiteral("Gone\r\nin X at line 3\r\rPlease"));
    EXPECT_EQ(report.text, QStringLiteral("Gone\nin X at line 3\n\nPlease")) << "line breaks shown";
}

TEST_F(Form1MessageBoxes, QtInputBoxGivesTheTextOrEmptyOnCancel) {
    QString prompt, title;
    whenModalShows([&](QWidget* widget) {
        auto* box = qobject_cast<QInputDialog*>(widget);
        // ASSERT leaves only this lambda, not the test. whenModalShows() then closes the box, and
        // the comparisons after the call fail.
        ASSERT_NE(box, nullptr);
        prompt = box->labelText();
        title = box->windowTitle();
        box->setTextValue(QStringLiteral("abc"));
        box->accept();
    });
    EXPECT_EQ(dialogs().inputBox(QStringLiteral("Remove entries containing: "), AppTitle(), {}),
              QStringLiteral("abc"));
    EXPECT_EQ(prompt, QStringLiteral("Remove entries containing: "));
    EXPECT_EQ(title, AppTitle());

    whenModalShows([](QWidget* widget) {
        if (auto* box = qobject_cast<QInputDialog*>(widget)) {
            // Text is entered before the cancel, so a function that returned the box's content
            // regardless would give "typed" and fail.
            box->setTextValue(QStringLiteral("typed"));
            box->reject();
        }
    });
    EXPECT_EQ(dialogs().inputBox(QStringLiteral("p"), AppTitle(), {}), QString());

    // A pasted answer keeps its first line, in the box and in the answer.
    QString shownInBox;
    whenModalShows([&](QWidget* widget) {
        // The text goes into the inner line edit with insert(), not through setTextValue(), so
        // that it arrives as an edit of the line. The default "findwhat" is cleared first, or it
        // would be joined to the inserted text.
        auto* line = widget->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->clear();
        line->insert(QStringLiteral("Smith::Lee\r\nsecond line"));
        // Read before accept(), to show that the line is already cut in the box and not only in
        // the returned answer.
        shownInBox = line->text();
        qobject_cast<QInputDialog*>(widget)->accept();
    });
    EXPECT_EQ(dialogs().inputBox(QStringLiteral("p"), AppTitle(), QStringLiteral("findwhat")),
              QStringLiteral("Smith::Lee"));
    EXPECT_EQ(shownInBox, QStringLiteral("Smith::Lee"));
}

}  // namespace
