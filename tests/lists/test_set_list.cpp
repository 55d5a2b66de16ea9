/*
 * Checks that SetList keeps two combo boxes paired: the text at a position in the find box belongs
 * with the text at the same position in the replacement box. The fixture configures both boxes and
 * lays one SetList over them, so tests can act through the list and look at the boxes, or the
 * other way round. Positions count from 0, and -1 means that nothing is selected.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSignalSpy>

#include "Failure.h"
#include "SetList.h"

namespace {

// Two drop-down lists as the main window has them, and a SetList over them.
class SetListTest : public ::testing::Test {
protected:
    SetListTest() {
        SetList::configure(find);
        SetList::configure(replacement);
    }
    // Numbering restarts at 1 on each call, so fill(1) followed by fill(2) leaves f1, f1, f2.
    void fill(int sets) {
        for (int i = 1; i <= sets; ++i) {
            list.append(QStringLiteral("f%1").arg(i), QStringLiteral("r%1").arg(i));
        }
    }
    void expectSets(const QStringList& finds, const QStringList& replacements) {
        EXPECT_EQ(list.findTexts(), finds);
        EXPECT_EQ(list.replaceTexts(), replacements);
    }

    QComboBox find;
    QComboBox replacement;
    // Declared after the two boxes because it is built from them, and members are initialised in
    // the order of declaration.
    SetList list{find, replacement};
};

TEST_F(SetListTest, ListsTakeNoTypingAndKeepAppendOrderWithDuplicatesAndEmptyTexts) {
    EXPECT_FALSE(find.isEditable());
    list.append(QStringLiteral("b"), QStringLiteral("2"));
    list.append(QStringLiteral("a"), QString());
    list.append(QStringLiteral("b"), QStringLiteral("2"));
    list.append(QString(), QStringLiteral(" x "));
    expectSets({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"), QString()},
               {QStringLiteral("2"), QString(), QStringLiteral("2"), QStringLiteral(" x ")});
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.findTextAt(1), QStringLiteral("a"));
    EXPECT_EQ(list.replacementTextAt(3), QStringLiteral(" x "));
}

TEST_F(SetListTest, AppendingLeavesTheSelectionAsItWasAndRaisesNoSelectionChange) {
    // Qt would select the first item put into an empty list.
    QSignalSpy findChanges(&find, &QComboBox::currentIndexChanged);
    fill(1);
    EXPECT_EQ(SetList::selectedPosition(find), -1);
    EXPECT_EQ(SetList::selectedPosition(replacement), -1);
    // The spy was attached before the first append, so even a selection that was made and undone
    // at once would be counted.
    EXPECT_EQ(findChanges.count(), 0);

    SetList::selectPosition(find, 0);
    SetList::selectPosition(replacement, 0);
    fill(2);
    EXPECT_EQ(SetList::selectedPosition(find), 0);
    EXPECT_EQ(SetList::selectedPosition(replacement), 0);
}

TEST_F(SetListTest, RemovingTheThirdSetTakesItFromBothListsAndLaterSetsMoveUp) {
    fill(5);
    SetList::selectPosition(find, 2);
    SetList::selectPosition(replacement, 2);
    // Position 2 is the third set, so f3 and r3 go, and f4 and r4 move from position 3 to 2.
    list.removeSelected();
    expectSets(
        {QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f4"), QStringLiteral("f5")},
        {QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r4"), QStringLiteral("r5")});
    // No neighbour is selected in its place: a second press removes nothing.
    EXPECT_EQ(SetList::selectedPosition(find), -1);
    EXPECT_EQ(SetList::selectedPosition(replacement), -1);
    list.removeSelected();
    EXPECT_EQ(list.count(), 4);
}

TEST_F(SetListTest, RemovalUsesOnePositionForBothListsSoTheyStillPairUp) {
    fill(3);
    // Only the replacement list has a selection.
    SetList::selectPosition(replacement, 1);
    // The find list stands at -1, so the replacement list's position 1 is used and f2 leaves along
    // with r2.
    list.removeSelected();
    expectSets({QStringLiteral("f1"), QStringLiteral("f3")},
               {QStringLiteral("r1"), QStringLiteral("r3")});
    // Selections that differ: the find list's position wins for both.
    SetList::selectPosition(find, 0);
    SetList::selectPosition(replacement, 1);
    // Of f1 and f3, position 0 goes from both lists. Had each list used its own selection, f3
    // would be left beside r1.
    list.removeSelected();
    expectSets({QStringLiteral("f3")}, {QStringLiteral("r3")});
}

TEST_F(SetListTest, ClearEmptiesBothListsAndIsHarmlessWhenEmpty) {
    list.clear();
    fill(3);
    SetList::selectPosition(find, 1);
    list.clear();
    EXPECT_EQ(find.count(), 0);
    EXPECT_EQ(replacement.count(), 0);
    EXPECT_EQ(SetList::selectedPosition(find), -1);
}

TEST_F(SetListTest, SelectingOutsideTheListSelectsNothing) {
    fill(2);
    SetList::selectPosition(find, 1);
    // Position 5 lies beyond the two sets; the earlier selection of 1 is dropped, not kept.
    SetList::selectPosition(find, 5);
    EXPECT_EQ(SetList::selectedPosition(find), -1);
}

TEST_F(SetListTest, AFullListRefusesTheNextSetAndChangesNeitherList) {
    // The boxes are filled directly, without append, up to the last count that is allowed.
    for (int i = 0; i < SetList::MaxCount; ++i) {
        find.addItem(QStringLiteral("f"));
        replacement.addItem(QStringLiteral("r"));
    }
    EXPECT_THROW(list.append(QStringLiteral("one"), QStringLiteral("more")), Failure);
    // Both counts are checked because a refusal after only one box had grown would shift the
    // pairing.
    EXPECT_EQ(find.count(), SetList::MaxCount);
    EXPECT_EQ(replacement.count(), SetList::MaxCount);
}

}  // namespace
