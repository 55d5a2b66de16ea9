#include <gtest/gtest.h>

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
    for (int outside : {0, 4, -1}) {
        EXPECT_THROW(FileList::entryText(list, outside), Failure) << outside;
        EXPECT_THROW(FileList::removeAt(list, outside), Failure) << outside;
    }

    QTreeWidgetItem* third = FileList::entryAt(list, 3);
    FileList::removeAt(list, 1);
    EXPECT_EQ(FileList::positionOf(list, third), 2) << "later entries move up one position";
    FileList::setEntryText(*third, QStringLiteral("/b/x.vcf"));
    EXPECT_EQ(FileList::entryText(list, 2), QStringLiteral("/b/x.vcf"));
    EXPECT_EQ(FileList::positionOf(list, nullptr), 0);
}

TEST(FileList, SelectedEntryIsTheListSelectionOrNone) {
    FileListView list;
    EXPECT_EQ(FileList::selectedEntry(list), nullptr);
    FileList::append(list, QStringLiteral("/a/1.vcf"));
    FileList::append(list, QStringLiteral("/a/2.vcf"));
    EXPECT_EQ(FileList::selectedEntry(list), nullptr);
    FileList::select(list, FileList::entryAt(list, 2));
    EXPECT_EQ(FileList::selectedEntry(list), FileList::entryAt(list, 2));
    FileList::clear(list);
    EXPECT_EQ(FileList::selectedEntry(list), nullptr);
}

TEST(FileList, ReorderIsRefusedWhileAnyWalkHoldsTheOrder) {
    FileListView list;
    EXPECT_TRUE(FileList::reorderAllowed(list));
    {
        FileList::OrderLock run(list);
        {
            FileList::OrderLock filterDuringRun(list);
            EXPECT_FALSE(FileList::reorderAllowed(list));
        }
        EXPECT_FALSE(FileList::reorderAllowed(list)) << "the run still walks the list";
    }
    EXPECT_TRUE(FileList::reorderAllowed(list));
}

}  // namespace
