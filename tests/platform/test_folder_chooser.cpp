/*
 * Checks the folder chooser both as an object and as the modal dialog the program runs. Most tests
 * build FolderChooserDialog on a temporary tree and ask it for its selection, status line or shown
 * folders without running it modally. The test of the visible row has to run the event loop, since
 * the folders load in the background. The last test goes through QtDialogs and relies on a timer
 * to press a button while the call is blocked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "ChooserTree.h"
#include "FolderChooserDialog.h"
#include "QtDialogs.h"
#include "TestFiles.h"

namespace {

TEST(FolderChooser, OpensOnTheStartFolderAndShowsTheSelectionInItsStatusLine) {
    TempFolder tree;
    const QString start = tree.mkdir(QStringLiteral("Contacts/2021"));
    const QString other = tree.mkdir(QStringLiteral("Other"));
    // The start folder is given with a slash at its end, yet the selection and the status line
    // must carry it without one.
    FolderChooserDialog chooser(nullptr, QStringLiteral("Please select folder:"),
                                start + QLatin1Char('/'));
    EXPECT_EQ(chooser.promptText(), QStringLiteral("Please select folder:"));
    EXPECT_EQ(chooser.selectedFolder(), start);
    EXPECT_EQ(chooser.statusText(), start);
    chooser.selectFolder(other);
    EXPECT_EQ(chooser.selectedFolder(), other);
    EXPECT_EQ(chooser.statusText(), other);
    chooser.selectFolder(QDir::rootPath());
    EXPECT_EQ(chooser.selectedFolder(), QStringLiteral("/"));
}

TEST(FolderChooser, EmptyOrMissingStartFolderOpensAtHome) {
    TempFolder tree;
    // Three starts that cannot be used: no text, a path that does not exist and a path that is a
    // regular file.
    for (const QString& start :
         {QString(), tree.file(QStringLiteral("missing")), tree.write(QStringLiteral("f"), "x")}) {
        FolderChooserDialog chooser(nullptr, QStringLiteral("Please select folder:"), start);
        EXPECT_EQ(chooser.selectedFolder(), QDir::cleanPath(QDir::homePath()));
    }
}

TEST(FolderChooser, StartFolderInsideAHiddenFolderCanBeSelected) {
    TempFolder tree;
    const QString start = tree.mkdir(QStringLiteral(".config/quorvane"));
    tree.mkdir(QStringLiteral(".config/.hidden"));
    // This hidden folder and .config/.hidden do not lead to the start folder, so neither may
    // appear in the lists below.
    tree.mkdir(QStringLiteral(".cache"));
    tree.mkdir(QStringLiteral("Contacts"));
    FolderChooserDialog chooser(nullptr, QStringLiteral("Please select folder:"), start);
    EXPECT_EQ(chooser.selectedFolder(), start);
    // Only the hidden folders on the way to it are shown.
    EXPECT_EQ(FoldersShownBelow(chooser, tree.path()),
              (QStringList{QStringLiteral(".config"), QStringLiteral("Contacts")}));
    EXPECT_EQ(FoldersShownBelow(chooser, tree.file(QStringLiteral(".config"))),
              QStringList{QStringLiteral("quorvane")});
}

// The folders load in the background; the start folder must be in sight once they have, also
// when many folders stand above it.
TEST(FolderChooser, ShowsTheStartFolderInTheTreeOnceItIsOpen) {
    TempFolder tree;
    for (int i = 0; i < 60; ++i) {
        // The padding to two digits gives a00 to a59, which all sort before z, so the start
        // folder's row begins far down.
        tree.mkdir(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    const QString start = tree.mkdir(QStringLiteral("z/Contacts"));
    FolderChooserDialog chooser(nullptr, QStringLiteral("Please select folder:"), start);
    chooser.show();
    auto* view = chooser.findChild<QTreeView*>();
    auto* model = chooser.findChild<QFileSystemModel*>();
    const QModelIndex parent = model->index(tree.file(QStringLiteral("z")));
    QDeadlineTimer deadline(10000);
    // Waits until z itself has been read and its parent shows 61 rows, the 60 numbered folders and
    // z. Measured earlier, the row could still be pushed down by folders yet to come.
    while ((model->canFetchMore(parent) || model->rowCount(model->parent(parent)) < 61) &&
           !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Loading may queue further work such as scrolling, so a few more rounds run before the row is
    // measured.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_EQ(chooser.selectedFolder(), start);
    // visualRect counts from the top of the viewport, so a row scrolled out above has a negative
    // top.
    const QRect row = view->visualRect(view->currentIndex());
    EXPECT_TRUE(row.top() >= 0 && row.bottom() < view->viewport()->height())
        << "the start folder's row, at " << row.top() << ", lies outside the visible part of "
        << view->viewport()->height() << " pixels";
}

// The dialog as the program shows it: modal, answered here by pressing one of its buttons as
// soon as it is up.
QString chooseWithButton(const QString& start, QDialogButtonBox::StandardButton which) {
    QTimer presser;
    // The timer keeps firing until the dialog is up; before that, the cast gives null and the tick
    // does nothing.
    QObject::connect(&presser, &QTimer::timeout, [&] {
        if (auto* chooser = qobject_cast<FolderChooserDialog*>(QApplication::activeModalWidget())) {
            chooser->findChild<QDialogButtonBox*>()->button(which)->click();
        }
    });
    // This must come before the call below, which returns only after the dialog is closed; its own
    // event loop delivers the ticks.
    presser.start(10);
    return QtDialogs().browseForFolder(nullptr, QStringLiteral("Please select folder:"), start);
}

TEST(FolderChooser, OkGivesTheSelectedFolderAndCancelTheEmptyText) {
    TempFolder tree;
    const QString start = tree.mkdir(QStringLiteral("Contacts"));
    EXPECT_EQ(chooseWithButton(start, QDialogButtonBox::Ok), start);
    // The start folder is selected here too, so the empty text comes from Cancel and not from a
    // missing selection.
    EXPECT_EQ(chooseWithButton(start, QDialogButtonBox::Cancel), QString());
}

}  // namespace
