/*
 * Checks that a line edit prepared by MakeOneLine keeps only the first line of what is put into
 * it. FirstLine is tested first because the later test uses it to recognise a text without breaks.
 * That test runs a table of actions, such as setting, pasting and typing, each on a new box
 * holding "ab", and compares text, cursor and change signals.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "OneLineBox.h"

namespace {

TEST(FirstLine, EndsAtTheFirstCrOrLf) {
    const struct {
        const char16_t* text;
        const char16_t* firstLine;
    } cases[] = {
        {u"", u""},
        {u"Smith", u"Smith"},
        {u"Smith\r\n", u"Smith"},
        {u"Smith\n", u"Smith"},
        {u"/home/ann/out/\r", u"/home/ann/out/"},
        {u"a\nb\r\nc", u"a"},
        {u"a\rb\nc", u"a"},
        {u"\r\nSmith", u""},
        {u" tab\tand blanks stay ", u" tab\tand blanks stay "},
        {u"\u2028 is no CR or LF", u"\u2028 is no CR or LF"},
    };
    // The earlier of the two characters ends the line, whichever it is: "a\rb\nc" gives "a". Other
    // separators such as U+2028 stay in the text.
    for (const auto& c : cases) {
        EXPECT_EQ(FirstLine(QString::fromUtf16(c.text)), QString::fromUtf16(c.firstLine))
            << QString::fromUtf16(c.text).toStdString();
    }
}

// Every way a text reaches the box; no change signal ever carries a line break, and the cursor
// stands behind what the change brought in, so typing goes on where the user left off.
TEST(OneLineBox, KeepsTheFirstLineOfWhateverItIsGiven) {
    const struct {
        const char* name;
        std::function<void(QLineEdit&)> give;
        QString expected;
        int cursor;
    } cases[] = {
        {"set", [](QLineEdit& b) { b.setText(QStringLiteral("Smith\r\nLee")); },
         QStringLiteral("Smith"), 5},
        {"pasted",
         [](QLineEdit& b) {
             QApplication::clipboard()->setText(QStringLiteral("Smith\n"));
             b.paste();
         },
         QStringLiteral("abSmith"), 7},
        {"pasted with Ctrl+V",
         [](QLineEdit& b) {
             QApplication::clipboard()->setText(QStringLiteral("Smith\r\nLee\r\n"));
             QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
         },
         QStringLiteral("abSmith"), 7},
        {"inserted", [](QLineEdit& b) { b.insert(QStringLiteral("x\ry")); }, QStringLiteral("abx"),
         3},
        {"pasted between two letters: what follows stays",
         [](QLineEdit& b) {
             QApplication::clipboard()->setText(QStringLiteral("x\r\ny"));
             // The break is cut from the pasted part alone. Cutting the whole text "ax\r\nyb" at
             // its first break would also lose the "b" that stood behind the cursor.
             b.setCursorPosition(1);
             b.paste();
         },
         QStringLiteral("axb"), 2},
        {"a longer paste between two letters",
         [](QLineEdit& b) {
             QApplication::clipboard()->setText(QStringLiteral("Lee\nAnn;;;"));
             b.setCursorPosition(1);
             b.paste();
         },
         QStringLiteral("aLeeb"), 4},
        {"pasted over a selection",
         [](QLineEdit& b) {
             QApplication::clipboard()->setText(QStringLiteral("x\ny"));
             b.setSelection(0, 1);
             b.paste();
         },
         QStringLiteral("xb"), 1},
        {"set after a paste",
         [](QLineEdit& b) {
             b.setCursorPosition(1);
             // The new text ends in the old "ab", so it looks like a break inserted in front of
             // it. Yet setText replaces everything, and the first line of "\nab" is empty.
             b.setText(QStringLiteral("\nab"));
         },
         QString(), 0},
        {"typed", [](QLineEdit& b) { QTest::keyClicks(&b, QStringLiteral("cd")); },
         QStringLiteral("abcd"), 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit box;
        MakeOneLine(box);
        // Set before the spy is attached, so only signals caused by the action itself are counted.
        box.setText(QStringLiteral("ab"));
        box.setFocus();
        QSignalSpy changed(&box, &QLineEdit::textChanged);
        c.give(box);
        EXPECT_EQ(box.text(), c.expected);
        // The table holds only actions that change the text, and last() below needs at least one
        // signal.
        ASSERT_FALSE(changed.isEmpty());
        for (const QList<QVariant>& signal : changed) {
            // A text equals its own first line exactly when it holds no CR or LF.
            EXPECT_EQ(FirstLine(signal.at(0).toString()), signal.at(0).toString());
        }
        // The last signal must carry the final text, or a listener would be left with an outdated
        // one.
        EXPECT_EQ(changed.last().at(0).toString(), c.expected);
        EXPECT_EQ(box.cursorPosition(), c.cursor);
    }
}

}  // namespace
