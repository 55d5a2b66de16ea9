/*
 * Runs the FileList functions on a real FileListView: positions, selection, removal, entry ids and
 * the lock on reordering. Positions count from 1, and the tests expect Failure for one outside the
 * list. The removal tests fill a list with numbered texts, remove a set of positions in one call
 * and read back what stays, so a text tells where its entry stood at first. The table tests build
 * a new list for each case, so no selection or removal carries over.
 */
#include <gtest/gtest.h>

#include <QPersistentModelIndex>

#include "Failure.h"
#include "FileList.h"
#include "FileListView.h"

namespace {

TEST(FileList, PositionsRunFromOneToTheCount) {
    FileListView list;
    for (const char* text : {"/a/1.vcf", "/a/2.vcf", "/a/3.vcf"}) {
        FileList::append(list, QLatin1String(text));
    }
    EXPECT_EQ(FileList::count(list), 3);
    EXPECT_EQ(FileList::entryText(list, 1), QStringLiteral("/a/1.vcf"));
    // With three entries, 0 and 4 are the nearest positions outside the list on either side; the
    // streamed value names the one that failed.
    for (int outside : {0, 4, -1}) {
        EXPECT_THROW(FileList::entryText(list, outside), Failure) << outside;
        EXPECT_THROW(FileList::removeAt(list, outside), Failure) << outside;
    }

    // The pointer is taken before the removal, so the next check follows this one entry from
    // position 3 to 2 and does not just look at whatever stands there.
    QTreeWidgetItem* third = FileList::entryAt(list, 3);
    FileList::removeAt(list, 1);
    EXPECT_EQ(FileList::positionOf(list, third), 2) << "later entries move up one position";
    FileList::setEntryText(*third, QStringLiteral("/b/x.vcf"));
    EXPECT_EQ(FileList::entryText(list, 2), QStringLiteral("/b/x.vcf"));
    // 0 is no valid position, so it can mean "not in the list".
    EXPECT_EQ(FileList::positionOf(list, nullptr), 0);
}

TEST(FileList, SelectedEntryIsTheListSelectionOrNone) {
    FileListView list;
    EXPECT_EQ(FileList::selectedEntry(list), nullptr);
    FileList::append(list, QStringLiteral("/a/1.vcf"));
    FileList::append(list, QStringLiteral("/a/2.vcf"));
    // Appending selects nothing by itself.
    EXPECT_EQ(FileList::selectedEntry(list), nullptr);
    FileList::select(list, FileList::entryAt(list, 2));
    EXPECT_EQ(FileList::selectedEntry(list), FileList::entryAt(list, 2));
    FileList::clear(list);
    EXPECT_EQ(FileList::selectedEntry(list), nullptr);
}

QStringList textsOf(const FileListView& list) {
    QStringList texts;
    for (int i = 1; i <= FileList::count(list); ++i) {
        texts << FileList::entryText(list, i);
    }
    return texts;
}

// The text of an entry is its first position, so "1 3 4" after a removal says which entries
// stayed.
void fillNumbered(FileListView& list, int count) {
    for (int i = 1; i <= count; ++i) {
        FileList::append(list, QString::number(i));
    }
}

TEST(FileList, RemovingSeveralPositionsKeepsTheOthersInTheirOrder) {
    const struct {
        const char* name;
        QList<int> positions;
        const char* after;
    } cases[] = {
        {"scattered", {2, 5, 9}, "1 3 4 6 7 8 10"},
        {"one run in the middle", {4, 5, 6}, "1 2 3 7 8 9 10"},
        {"runs at both ends", {1, 2, 9, 10}, "3 4 5 6 7 8"},
        {"every second", {1, 3, 5, 7, 9}, "2 4 6 8 10"},
        {"all", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, ""},
        {"none", {}, "1 2 3 4 5 6 7 8 9 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileListView list;
        fillNumbered(list, 10);
        // The positions all refer to the list as it was before the call. Taken one by one from the
        // front, {2, 5, 9} would go wrong: once "2" is gone, position 5 holds "6".
        FileList::removePositions(list, c.positions);
        EXPECT_EQ(textsOf(list).join(QLatin1Char(' ')).toStdString(), c.after);
    }
}

// An item put into the view by other means than append is no entry of the list's own kind; the
// removal must still take the entries at the positions, and only those.
TEST(FileList, RemovingScatteredPositionsBesideAForeignItem) {
    FileListView list;
    fillNumbered(list, 5);
    // Row 2 counts from 0, so the item lands between "2" and "3" and takes position 3. Positions
    // 1, 3 and 6 are then "1", the foreign item and "5". The view owns the item once it is
    // inserted.
    list.insertTopLevelItem(2, new QTreeWidgetItem(QStringList{QStringLiteral("0 foreign")}));
    FileList::removePositions(list, {1, 3, 6});
    EXPECT_EQ(textsOf(list).join(QLatin1Char(' ')).toStdString(), "2 3 4");
}

TEST(FileList, PositionsThatCannotAllBeRemovedRemoveNothing) {
    // In turn: beyond the end, below 1, descending, and repeated. Positions must rise strictly
    // within 1 to the count. Some lists also hold valid positions, such as the 2 in {2, 11}, so a
    // full count afterwards shows that nothing went before the throw.
    for (const QList<int>& positions :
         {QList<int>{2, 11}, QList<int>{0, 3}, QList<int>{5, 3}, QList<int>{4, 4}}) {
        FileListView list;
        fillNumbered(list, 10);
        EXPECT_THROW(FileList::removePositions(list, positions), Failure);
        EXPECT_EQ(FileList::count(list), 10);
    }
}

// The drag and the view hold entries by model index: an entry that stays must still be the one
// they hold after others around it went, and so must the selection.
TEST(FileList, EntriesThatStayKeepTheirSelectionAndTheIndexesHeldOnThem) {
    FileListView list;
    fillNumbered(list, 10);
    FileList::select(list, FileList::entryAt(list, 6));
    const QPersistentModelIndex held(list.indexOfEntry(FileList::entryAt(list, 8)));
    const QPersistentModelIndex gone(list.indexOfEntry(FileList::entryAt(list, 3)));
    FileList::removePositions(list, {1, 3, 7, 10});
    EXPECT_EQ(FileList::selectedEntry(list)->text(0), QStringLiteral("6"));
    ASSERT_TRUE(held.isValid());
    EXPECT_EQ(list.entryOfIndex(held)->text(0), QStringLiteral("8"));
    // Entry "8" stood in row 7, and three entries before it went (1, 3 and 7), so it is now in row
    // 4.
    EXPECT_EQ(held.row(), 4);
    EXPECT_FALSE(gone.isValid());
}

// A selected entry that goes hands the selection on to the entry that removing one by one from
// the highest position down leaves selected; a double-click then removes that entry.
TEST(FileList, ASelectedEntryThatGoesHandsTheSelectionOnAsOneByOne) {
    const struct {
        const char* name;
        int selected;
        QList<int> positions;
        const char* selectedAfter;  // "" for none
    } cases[] = {
        {"scattered, the next one stays", 5, {2, 5, 8}, "6"},
        {"scattered, the next ones go too", 5, {2, 5, 6, 9}, "7"},
        {"one run", 4, {3, 4, 5}, "6"},
        {"the last entries", 9, {2, 9, 10}, "8"},
        {"the last entries, a run", 10, {1, 8, 9, 10}, "7"},
        {"all", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileListView list;
        fillNumbered(list, 10);
        FileList::select(list, FileList::entryAt(list, c.selected));
        // With 5 selected and {2, 5, 6, 9} removed from the highest down, 9 and 6 are gone when 5
        // goes, so 7 is next. With 9 selected and {2, 9, 10}, nothing follows 9 by then, so the
        // selection falls back to 8.
        FileList::removePositions(list, c.positions);
        const QTreeWidgetItem* selected = FileList::selectedEntry(list);
        // No selection is compared as "", which no entry of a numbered list has as its text.
        EXPECT_EQ(selected ? selected->text(0).toStdString() : "", c.selectedAfter);
    }
}

TEST(FileList, EntryIdsAreNeverGivenTwice) {
    FileListView list;
    FileList::append(list, QStringLiteral("/a/same.vcf"));
    const quint64 first = FileList::entryId(*FileList::entryAt(list, 1));
    FileList::removeAt(list, 1);
    // The same text comes back at the same position, so an id made from either would repeat the
    // first one.
    FileList::appendAll(list, {QStringLiteral("/a/same.vcf"), QStringLiteral("/a/same.vcf")});
    const quint64 second = FileList::entryId(*FileList::entryAt(list, 1));
    const quint64 third = FileList::entryId(*FileList::entryAt(list, 2));
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);
    EXPECT_NE(third, second);
    EXPECT_NE(third, first);
}

TEST(FileList, ReorderIsRefusedWhileAnyWalkHoldsTheOrder) {
    FileListView list;
    EXPECT_TRUE(FileList::reorderAllowed(list));
    {
        FileList::OrderLock run(list);
        {
            // Two locks on one list overlap here. The end of the inner one must not allow
            // reordering again, which a plain flag cleared by any lock would do.
            FileList::OrderLock filterDuringRun(list);
            EXPECT_FALSE(FileList::reorderAllowed(list));
        }
        EXPECT_FALSE(FileList::reorderAllowed(list)) << "the run still walks the list";
    }
    EXPECT_TRUE(FileList::reorderAllowed(list));
}

}  // namespace
