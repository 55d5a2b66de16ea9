/*
 * Sends drag and drop events to the list as a file manager would and checks which entries result.
 * Each test builds the drag data, and dragAndDrop sends enter, move and drop to the viewport, runs
 * the queued work and tells whether the drag was accepted. Loose files are appended as they are,
 * while a folder is expanded in its place in the order of the drop. The extension question can
 * follow, so a test that needs an answer must queue it before the drop.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "FakeDialogs.h"
#include "FileList.h"
#include "FileListTexts.h"
#include "FileListView.h"
#include "TestFiles.h"

namespace {

// The result belongs to the caller until dragAndDrop takes and deletes it, so it can serve for one
// drag only.
QMimeData* fileDrag(const QStringList& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
    }
    data->setUrls(urls);
    return data;
}

// The path is offered as text only, without a URL, so the drag holds no file although it looks
// like one.
QMimeData* textDrag() {
    auto* data = new QMimeData;
    data->setText(QStringLiteral("/d/a.vcf"));
    return data;
}

}  // namespace

class FileDropTest : public ::testing::Test {
protected:
    FakeDialogs fake;
    FileListView list;
    TempFolder temp;

    // Drag events go to the viewport, not to the list widget itself, and their positions are in
    // viewport coordinates.
    QPoint inside() const { return list.viewport()->rect().center(); }

    // Enter, move, drop, as the file manager does; then lets the queued drop work run.
    bool dragAndDrop(QMimeData* data, Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
        QDragEnterEvent enter(inside(), offered, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &enter);
        QDragMoveEvent move(inside(), offered, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &move);
        const bool accepted = enter.isAccepted() && move.isAccepted();
        if (accepted) {
            EXPECT_EQ(move.dropAction(),
                      Qt::CopyAction);  // never a move: the source keeps its files
        }
        // The drop is sent even after a refusal, so the refusal tests also show that a drop on its
        // own adds nothing.
        QDropEvent drop(QPointF(inside()), offered, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &drop);
        // The list handles a drop through the event queue, so without this call the entries would
        // not be there yet when the test compares them.
        QCoreApplication::processEvents();
        // The events only point to the data and do not delete it, so this waits until the drop has
        // been handled.
        delete data;
        return accepted;
    }
};

// Three different reasons to refuse: no URL at all, a URL that is not a local file, and a local
// file whose source offers only a move, while the list takes copies only.
TEST_F(FileDropTest, DragWithoutFilesIsRefusedAndChangesNothing) {
    FileList::append(list, QStringLiteral("/d/kept.txt"));
    EXPECT_FALSE(dragAndDrop(textDrag()));
    auto* remote = new QMimeData;
    remote->setUrls({QUrl(QStringLiteral("https://www.trevanix.example/a.vcf"))});
    EXPECT_FALSE(dragAndDrop(remote));
    EXPECT_FALSE(dragAndDrop(fileDrag({QStringLiteral("/d/a.vcf")}), Qt::MoveAction));
    EXPECT_EQ(entries(list), QStringList{QStringLiteral("/d/kept.txt")});
    EXPECT_TRUE(fake.shown.isEmpty());
}

// The name filter of the folder addition does not apply to files dropped directly: the tilde name,
// the hidden name and even the file that does not exist are taken.
TEST_F(FileDropTest, DroppedFilesAreAppendedExactlyAsDropped) {
    const QString tilde = temp.write(QStringLiteral("~$draft.vcf"), "x");
    const QString hidden = temp.write(QStringLiteral(".hidden.vcf"), "x");
    const QString gone = temp.file(QStringLiteral("gone.vcf"));
    EXPECT_TRUE(dragAndDrop(fileDrag({tilde, gone, hidden})));
    EXPECT_EQ(entries(list), (QStringList{tilde, gone, hidden}));
    EXPECT_TRUE(fake.shown.isEmpty());  // all pass the extension test
}

// A dropped folder is not limited to "*.vcf", so notes.txt gets in and is then named by the
// question. The tilde file is filtered out earlier: it is neither named there nor left in the
// list.
TEST_F(FileDropTest, DroppedFolderOffersItsNonVcardFilesForRemoval) {
    const QString folder = temp.mkdir(QStringLiteral("drop"));
    temp.write(QStringLiteral("drop/a.vcf"), "x");
    temp.write(QStringLiteral("drop/notes.txt"), "x");
    temp.write(QStringLiteral("drop/sub/b.vcf"), "x");
    temp.write(QStringLiteral("drop/~$lock.vcf"), "x");
    fake.answerNextMessage(MessageAnswer::Yes);
    dragAndDrop(fileDrag({folder}));

    ASSERT_EQ(fake.messageTexts().size(), 1);
    EXPECT_TRUE(fake.messageTexts()[0].startsWith(QStringLiteral("These files: \r\n\r\n") + folder +
                                                  QStringLiteral("/notes.txt\r\n\r\n")));
    EXPECT_EQ(entries(list), (QStringList{folder + QStringLiteral("/a.vcf"),
                                          folder + QStringLiteral("/sub/b.vcf")}));
}

TEST_F(FileDropTest, ItemsAreHandledInTheDropsOrderEachTreeOnce) {
    const QString first = temp.mkdir(QStringLiteral("one"));
    const QString second = temp.mkdir(QStringLiteral("two"));
    temp.write(QStringLiteral("one/1.vcf"), "x");
    temp.write(QStringLiteral("two/2.vcf"), "x");
    const QString loose = temp.write(QStringLiteral("loose.vcf"), "x");
    // The order of the drop is neither alphabetical nor that of creation, and the loose file
    // stands between the folders, so sorting or handling folders first would be noticed.
    dragAndDrop(fileDrag({second, loose, first}));
    EXPECT_EQ(entries(list), (QStringList{second + QStringLiteral("/2.vcf"), loose,
                                          first + QStringLiteral("/1.vcf")}));
}

TEST_F(FileDropTest, ItemsWhoseNamesAreNoUtf8AreLeftOutAndTheOthersTaken) {
    // Latin-1 names, as an old archive leaves them: text cannot name them.
    const QByteArray base = QFile::encodeName(temp.path());
    // The single bytes E4 and FC are not valid UTF-8, so these items are made with system calls
    // that take raw bytes instead of a QString.
    const QByteArray rawFolder = base + "/Kontakte-\xe4";
    const QByteArray rawFile = base + "/M\xfcller.vcf";
    ASSERT_EQ(::mkdir(rawFolder.constData(), 0755), 0);
    for (const QByteArray& file : {QByteArray(rawFolder + "/a.vcf"), rawFile}) {
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // Percent-encodes the raw bytes and spares the slashes, so E4 travels as %E4.
    // QUrl::fromLocalFile takes a QString, which could not carry that byte.
    const auto urlOf = [](const QByteArray& path) {
        return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"));
    };
    const QString good = temp.mkdir(QStringLiteral("good"));
    temp.write(QStringLiteral("good/b.vcf"), "x");

    auto* onlyRaw = new QMimeData;
    onlyRaw->setUrls({urlOf(rawFolder), urlOf(rawFile)});
    // With nothing left that text can name, the drag is refused like one without files. One usable
    // item is enough for the mixed drag to be accepted.
    EXPECT_FALSE(dragAndDrop(onlyRaw));
    auto* mixed = new QMimeData;
    mixed->setUrls({urlOf(rawFolder), urlOf(rawFile), QUrl::fromLocalFile(good)});
    EXPECT_TRUE(dragAndDrop(mixed));
    ::unlink(rawFile.constData());  // the temporary folder's clean-up cannot name them
    ::unlink((rawFolder + "/a.vcf").constData());
    ::rmdir(rawFolder.constData());

    // The a.vcf inside the raw folder is missing too: its own name is plain, but its full path is
    // not.
    EXPECT_EQ(entries(list), QStringList{good + QStringLiteral("/b.vcf")});
    EXPECT_TRUE(fake.shown.isEmpty());
}
