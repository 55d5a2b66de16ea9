#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "StartupFixture.h"

namespace {

// Tab reaches an option group at its chosen option, and no key there changes a remembered choice
// unless the user moves to another option with the arrow keys on purpose.
class OptionFocus : public StartupFixture {
protected:
    Form1& startShown() {
        Form1& w = start();
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    // The widget the focus lands on with the key pressed on from.
    static QWidget* keyFrom(QWidget* from, Qt::Key key) {
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return QApplication::focusWidget();
    }
    void storeChoices(const char* findMode, const char* placement) {
        const QString* findKeys[] = {&SettingsKey::Option1, &SettingsKey::Option2,
                                     &SettingsKey::Option3};
        for (int i = 0; i < 3; ++i) {
            store(*findKeys[i], SettingsStore::boolText(findMode[i] == '1'));
        }
        store(SettingsKey::Option4, SettingsStore::boolText(placement[0] == '1'));
        store(SettingsKey::Option5, SettingsStore::boolText(placement[1] == '1'));
    }
};

TEST_F(OptionFocus, TabLandsOnTheRestoredOptionAndSpaceKeepsIt) {
    using Pick = std::function<QWidget*(Form1&)>;
    const Pick text2 = [](Form1& w) -> QWidget* { return w.Text2; };
    const Pick list = [](Form1& w) -> QWidget* { return w.ListView1; };
    const struct {
        const char* name;
        const char* findMode;   // Option1, Option2, Option3 stored as chosen (1) or not
        const char* placement;  // Option4, Option5
        Pick from;              // Tab from the find group's neighbour, Shift+Tab back into Frame2
        Qt::Key key;
        QRadioButton* Form1::*lands;
    } cases[] = {
        {"fields only", "100", "10", text2, Qt::Key_Tab, &Form1::Option1},
        {"values only", "010", "10", text2, Qt::Key_Tab, &Form1::Option2},
        {"fields and values", "001", "10", text2, Qt::Key_Tab, &Form1::Option3},
        {"over the original", "001", "01", list, Qt::Key_Backtab, &Form1::Option5},
        {"into the output folder", "001", "10", list, Qt::Key_Backtab, &Form1::Option4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeChoices(c.findMode, c.placement);
        Form1& w = startShown();
        const QByteArray before = readBytes(settings.iniPath());
        QRadioButton* option = w.*c.lands;
        ASSERT_EQ(keyFrom(c.from(w), c.key), option);
        QTest::keyClick(option, Qt::Key_Space);
        EXPECT_TRUE(option->isChecked());
        EXPECT_EQ(readBytes(settings.iniPath()), before) << "nothing stored anew";
    }
}

// The arrow keys move to the next option and choose it: a move on purpose, stored at once; Tab
// then leaves the group and the next Tab into it lands on the new choice.
TEST_F(OptionFocus, ArrowKeysChooseAndTabFollowsTheNewChoice) {
    storeChoices("100", "10");
    Form1& w = startShown();
    ASSERT_EQ(keyFrom(w.Text2, Qt::Key_Tab), w.Option1);
    QTest::keyClick(w.Option1, Qt::Key_Up);
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), w.Option2);
    EXPECT_EQ(stored(SettingsKey::Option2), QStringLiteral("True"));
    EXPECT_EQ(keyFrom(w.Text2, Qt::Key_Tab), w.Option2);
    // A click chooses too.
    w.Option3->click();
    EXPECT_EQ(keyFrom(w.Text2, Qt::Key_Tab), w.Option3);
}

}  // namespace
