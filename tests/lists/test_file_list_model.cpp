#include <gtest/gtest.h>

#include <QPersistentModelIndex>
#include <QSet>
#include <QStringList>
#include <random>
#include <vector>

#include "DuringEvents.h"
#include "Events.h"
#include "Failure.h"
#include "FileList.h"
#include "FileListFilters.h"
#include "FileListView.h"
#include "ListDrag.h"
#include "WindowPointer.h"

// The list after removals and name filters, compared with a plain model of (id, text) pairs on
// lists of random shapes: duplicates, empty texts and texts that differ only in case, while the
// filter lets other commands add, remove and drag between its tests.
namespace {

struct Entry {
    quint64 id;
    QString text;
    bool operator==(const Entry&) const = default;
};
using Model = std::vector<Entry>;
void PrintTo(const Entry& e, std::ostream* out) {
    *out << e.id << ":\"" << e.text.toStdString() << '"';
}

const QStringList pool{
    QString(),
    QStringLiteral(" "),
    QStringLiteral("/d/a.vcf"),
    QStringLiteral("/d/A.VCF"),
    QStringLiteral("/d/a.vcf"),
    QStringLiteral("/d/b.txt"),
    QStringLiteral("/D/B.TXT"),
    QStringLiteral("/x/ab.vcf"),
    QStringLiteral("/x/Ab.Txt"),
    QStringLiteral("/d/\u00c4rger.vcf"),
    QStringLiteral("/d/\u00e4rger.vcf"),
};
const QStringList filterTexts{
    QStringLiteral("a"),      QStringLiteral("A"), QStringLiteral(".TXT"), QStringLiteral("b"),
    QStringLiteral("\u00c4"), QStringLiteral(" "), QStringLiteral("/d/"),  QStringLiteral("zz")};

class FileListModel : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramClosing();
        list.resize(300, 2000);  // every entry in sight, so the drag can reach any of them
        list.show();
    }
    void TearDown() override { resetProgramClosing(); }

    QString randomText() { return pool[pick(pool.size())]; }
    int pick(qsizetype below) {
        return int(std::uniform_int_distribution<qsizetype>(0, below - 1)(rng));
    }

    Model fill(int n) {
        FileList::clear(list);
        QStringList texts;
        for (int i = 0; i < n; ++i) {
            texts << randomText();
        }
        FileList::appendAll(list, texts);
        return observed();
    }
    Model observed() const {
        Model model;
        for (int i = 1; i <= FileList::count(list); ++i) {
            const QTreeWidgetItem* entry = FileList::entryAt(list, i);
            model.push_back({FileList::entryId(*entry), entry->text(0)});
        }
        return model;
    }
    quint64 idAt(int position) const {
        return FileList::entryId(*FileList::entryAt(list, position));
    }
    // Ids seen so far; a new entry must bring one that no entry has had.
    void remember(const Model& model) {
        for (const Entry& e : model) {
            ids.insert(e.id);
        }
    }
    void expectNewId(quint64 id) {
        EXPECT_NE(id, 0u);
        EXPECT_FALSE(ids.contains(id)) << "id " << id << " given twice";
        ids.insert(id);
    }

    // Presses on an entry, as a drag begins.
    void startDrag(int position) {
        drag.MouseDown();
        FileList::select(list, FileList::entryAt(list, position));
        drag.ItemClick();
    }
    void dragOver(int position) {
        drag.MouseMove(list.visualItemRect(FileList::entryAt(list, position)).center());
    }

    std::mt19937 rng{20261219};
    QSet<quint64> ids;
    FileListView list;
    WindowPointer pointer{&list};
    ListDrag drag{list, pointer};
};

TEST_F(FileListModel, RemovingPositionsTakesExactlyThoseAndKeepsEverythingElse) {
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const int n = pick(40);
        Model model = fill(n);
        QList<int> positions;
        Model expected;
        for (int i = 1; i <= n; ++i) {
            if (pick(3) == 0) {
                positions << i;
            } else {
                expected.push_back(model[i - 1]);
            }
        }
        const int selected = n > 0 ? 1 + pick(n) : 0;
        const int held = n > 0 ? 1 + pick(n) : 0;
        QPersistentModelIndex heldIndex;
        if (n > 0) {
            FileList::select(list, FileList::entryAt(list, selected));
            heldIndex = QPersistentModelIndex(list.indexOfEntry(FileList::entryAt(list, held)));
        }

        FileList::removePositions(list, positions);

        ASSERT_EQ(observed(), expected);
        if (n == 0) {
            continue;
        }
        // A selected entry that goes hands the selection on, as removing one by one does: to
        // the next entry that stays, else to the last one before it that stays.
        int selectedAfter = selected;
        while (selectedAfter <= n && positions.contains(selectedAfter)) {
            ++selectedAfter;
        }
        if (selectedAfter > n) {
            selectedAfter = selected;
            while (selectedAfter >= 1 && positions.contains(selectedAfter)) {
                --selectedAfter;
            }
        }
        const QTreeWidgetItem* nowSelected = FileList::selectedEntry(list);
        ASSERT_EQ(nowSelected != nullptr, selectedAfter >= 1);
        if (nowSelected) {
            EXPECT_EQ(FileList::entryId(*nowSelected), model[selectedAfter - 1].id);
        }
        EXPECT_EQ(heldIndex.isValid(), !positions.contains(held));
        if (heldIndex.isValid()) {
            EXPECT_EQ(FileList::entryId(*list.entryOfIndex(heldIndex)), model[held - 1].id);
        }
    }
}

TEST_F(FileListModel, NameFiltersRemoveOnlyTestedMatchingEntriesWhateverHappensMeanwhile) {
    int failures = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const int n = 1 + pick(30);
        Model model = fill(n);
        remember(model);
        const bool containing = pick(2) == 0;
        const QString filter = filterTexts[pick(filterTexts.size())];
        const auto matches = [&](const QString& text) {
            return text.toLower().contains(filter.toLower()) == containing;
        };
        // A drag under way when the filter starts.
        const int draggedAtStart = 1 + pick(n);
        startDrag(draggedAtStart);
        const quint64 draggedId = model[draggedAtStart - 1].id;

        QSet<quint64> tested;  // the entries that the walk meets and that match
        bool walkRunsOut = false;
        DuringEvents during([&](int pass) {
            switch (pick(5)) {
                case 0:
                    if (!model.empty()) {
                        const int position = 1 + pick(qsizetype(model.size()));
                        FileList::removeAt(list, position);
                        model.erase(model.begin() + (position - 1));
                    }
                    break;
                case 1: {
                    const QString text = randomText();
                    FileList::append(list, text);
                    const quint64 id = idAt(FileList::count(list));
                    expectNewId(id);
                    model.push_back({id, text});
                    break;
                }
                case 2:
                    // No reorder while the filter walks the list.
                    if (!model.empty()) {
                        dragOver(1 + pick(qsizetype(model.size())));
                    }
                    break;
                default:
                    break;
            }
            EXPECT_EQ(observed(), model);
            // What the walk tests next: position pass + 1 as the list is now.
            if (size_t(pass) < model.size()) {
                if (matches(model[pass].text)) {
                    tested.insert(model[pass].id);
                }
            } else {
                walkRunsOut = true;
            }
            return walkRunsOut;
        });

        bool threw = false;
        try {
            EXPECT_TRUE(containing ? RemoveEntriesContaining(list, filter)
                                   : RemoveEntriesNotContaining(list, filter));
        } catch (const Failure&) {
            threw = true;
        }
        ASSERT_EQ(threw, walkRunsOut);
        failures += threw ? 1 : 0;
        Model expected;
        for (const Entry& e : model) {
            if (threw || !tested.contains(e.id)) {
                expected.push_back(e);
            }
        }
        ASSERT_EQ(observed(), expected);
        // The drag still holds its entry when it stayed, and goes on after the filter.
        const QTreeWidgetItem* dragged = drag.draggedItem();
        bool draggedStays = false;
        for (const Entry& e : expected) {
            draggedStays = draggedStays || e.id == draggedId;
        }
        ASSERT_EQ(dragged != nullptr, draggedStays);
        if (dragged) {
            EXPECT_EQ(FileList::entryId(*dragged), draggedId);
        }
        drag.MouseUp();
    }
    // Both endings were met.
    EXPECT_GT(failures, 0);
    EXPECT_LT(failures, 300);
}

}  // namespace
