/*
 * Tests IsInList and the two filters that remove entries by contained text, both on a quiet list
 * and while other commands change it. A filter walks the positions, handles events before each
 * test and removes the matching entries only after the walk. DuringEvents runs a callback at those
 * moments, with a pass number that counts from 0, so pass 2 comes before the third entry is
 * tested. The callback returns true once it has done its work and is then not called again.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "DuringEvents.h"
#include "Events.h"
#include "Failure.h"
#include "FileList.h"
#include "FileListFilters.h"
#include "FileListView.h"

namespace {

class FileListFilters : public ::testing::Test {
protected:
    // The closing mark belongs to the whole program, not to the fixture. Left set by one test, it
    // would stop the filters of the next.
    void SetUp() override { resetProgramClosing(); }
    void TearDown() override { resetProgramClosing(); }

    // Adds to what the list holds, so a test that fills it more than once must clear it first.
    void fill(const QStringList& texts) {
        for (const QString& text : texts) {
            FileList::append(list, text);
        }
    }
    QStringList texts() const {
        QStringList result;
        for (int i = 1; i <= FileList::count(list); ++i) {
            result << FileList::entryText(list, i);
        }
        return result;
    }

    FileListView list;
};

TEST_F(FileListFilters, IsInListComparesExactly) {
    EXPECT_FALSE(IsInList(list, QStringLiteral("C:\\A.vcf")));
    fill({QStringLiteral("c:\\a.vcf"), QStringLiteral(" C:\\A.vcf")});
    // Neither the entry in lower case nor the one with a leading space equals the text asked for.
    // The filters below are looser: they ignore case and look for a part of the text.
    EXPECT_FALSE(IsInList(list, QStringLiteral("C:\\A.vcf")));
    EXPECT_TRUE(IsInList(list, QStringLiteral("c:\\a.vcf")));
    EXPECT_TRUE(IsInList(list, QStringLiteral(" C:\\A.vcf")));
}

struct FilterCase {
    const char* name;
    bool containing;  // RemoveEntriesContaining, else RemoveEntriesNotContaining
    QString text;
    QStringList before;
    QStringList after;
};

TEST_F(FileListFilters, RemovesByContainedTextIgnoringCase) {
    const QString abc = QStringLiteral("C:\\x\\abc.vcf");
    const QString other = QStringLiteral("C:\\y\\other.vcf");
    const QString spaced = QStringLiteral("C:\\my files\\b.vcf");
    const QString umlaut = QStringLiteral("/home/\u00c4rger.vcf");
    const FilterCase cases[] = {
        {"case ignored", true, QStringLiteral("ABC"), {abc, other}, {other}},
        {"case ignored, kept", false, QStringLiteral("ABC"), {abc, other}, {abc}},
        {"one space is a text", true, QStringLiteral(" "), {abc, spaced, other}, {abc, other}},
        {"found nowhere", true, QStringLiteral("zzz"), {abc, other}, {abc, other}},
        {"found nowhere, kept", false, QStringLiteral("zzz"), {abc, other}, {}},
        {"duplicates each removed", true, QStringLiteral("abc"), {abc, other, abc, abc}, {other}},
        {"beyond ASCII", true, QStringLiteral("\u00e4rger"), {umlaut, other}, {other}},
        {"plain substring, no wildcards", true, QStringLiteral("*.vcf"), {abc}, {abc}},
        {"empty list", true, QStringLiteral("a"), {}, {}},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the fixture's list, so what the last case left must go first.
        FileList::clear(list);
        fill(c.before);
        const bool finished = c.containing ? RemoveEntriesContaining(list, c.text)
                                           : RemoveEntriesNotContaining(list, c.text);
        // True means that the walk reached its end, even when nothing matched or the list was
        // empty.
        EXPECT_TRUE(finished);
        EXPECT_EQ(texts(), c.after);
    }
}

TEST_F(FileListFilters, RemainingEntriesKeepTheirOrder) {
    QStringList before;
    for (int i = 1; i <= 10; ++i) {
        // Entries 2, 5 and 9 become "/d/hit2.vcf" and so on, the others "/d/1.vcf"; the filter
        // text "HIT" differs from them in case.
        const bool match = i == 2 || i == 5 || i == 9;
        before
            << QStringLiteral("/d/%1%2.vcf").arg(match ? QStringLiteral("hit") : QString()).arg(i);
    }
    fill(before);
    RemoveEntriesContaining(list, QStringLiteral("HIT"));
    QStringList expected = before;
    // Indexes 8, 4 and 1 are positions 9, 5 and 2. Going from the highest down keeps the lower
    // indexes right.
    expected.removeAt(8);
    expected.removeAt(4);
    expected.removeAt(1);
    EXPECT_EQ(texts(), expected);
}

// Other commands run while the filter handles events before each entry.
TEST_F(FileListFilters, RemembersTheMatchingEntriesNotTheirPositions) {
    fill({QStringLiteral("/a/x1.vcf"), QStringLiteral("/a/keep1.vcf"), QStringLiteral("/a/x2.vcf"),
          QStringLiteral("/a/keep2.vcf"), QStringLiteral("/a/x3.vcf")});
    DuringEvents during([&](int pass) {
        // By now "x1" and "x2" have matched. Without "keep1" the list is x1, x2, keep2, x3, so
        // "x3" has slipped to position 4, which is already tested.
        if (pass == 4) {  // before the last test: "keep1" goes, "keep2" moves to position 3
            FileList::removeAt(list, 2);
            // Brings the list back to five entries. With four, the walk would find no position 5
            // and end with Failure.
            FileList::append(list, QStringLiteral("/a/keep3.vcf"));
            return true;
        }
        return false;
    });
    EXPECT_TRUE(RemoveEntriesContaining(list, QStringLiteral("x")));
    // Removing the remembered positions 1 and 3 would take "keep2". "x3" moved into a tested
    // position and is left, as the run leaves such an entry.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("/a/keep2.vcf"), QStringLiteral("/a/x3.vcf"),
                                    QStringLiteral("/a/keep3.vcf")}));
}

TEST_F(FileListFilters, EntriesAppendedDuringTheFilterAreNotTested) {
    fill({QStringLiteral("/a/x1.vcf"), QStringLiteral("/a/x2.vcf")});
    DuringEvents during([&](int) {
        // Runs before the first test. The walk keeps to the two positions it began with, so "x3"
        // stays although it matches.
        FileList::append(list, QStringLiteral("/a/x3.vcf"));
        return true;
    });
    RemoveEntriesContaining(list, QStringLiteral("x"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("/a/x3.vcf")});
}

TEST_F(FileListFilters, ListThatBecomesShorterEndsTheFilterBeforeAnyRemoval) {
    fill({QStringLiteral("/a/x1.vcf"), QStringLiteral("/a/keep.vcf"), QStringLiteral("/a/x2.vcf"),
          QStringLiteral("/a/x3.vcf")});
    DuringEvents during([&](int pass) {
        if (pass == 2) {
            // Three entries are left for a walk that began with four, so position 4 is missing
            // when its turn comes. Matches found until then must not be removed, since the filter
            // fails as a whole.
            FileList::removeAt(list, 1);
            return true;
        }
        return false;
    });
    EXPECT_THROW(RemoveEntriesContaining(list, QStringLiteral("x")), Failure);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("/a/keep.vcf"), QStringLiteral("/a/x2.vcf"),
                                    QStringLiteral("/a/x3.vcf")}));
}

TEST_F(FileListFilters, NoReorderWhileTheFilterTestsEntries) {
    fill({QStringLiteral("/a/1.vcf"), QStringLiteral("/a/2.vcf")});
    QList<bool> allowed;
    DuringEvents during([&](int) {
        allowed << FileList::reorderAllowed(list);
        return false;
    });
    RemoveEntriesContaining(list, QStringLiteral("1"));
    // One answer for each of the two entries tested; the lock must be gone again once the filter
    // returns.
    EXPECT_EQ(allowed, (QList<bool>{false, false}));
    EXPECT_TRUE(FileList::reorderAllowed(list));
}

TEST_F(FileListFilters, StopsWithoutRemovingWhenTheProgramIsClosing) {
    fill({QStringLiteral("/a/1.vcf"), QStringLiteral("/a/2.vcf"), QStringLiteral("/a/3.vcf")});
    DuringEvents during([&](int pass) {
        // The first entry has been tested by now and is due for removal, as it does not contain
        // "none". The full count below shows that such matches are dropped when the program
        // closes.
        if (pass == 1) {
            markProgramClosing();
            return true;
        }
        return false;
    });
    EXPECT_FALSE(RemoveEntriesNotContaining(list, QStringLiteral("none")));
    EXPECT_EQ(FileList::count(list), 3);
}

}  // namespace
