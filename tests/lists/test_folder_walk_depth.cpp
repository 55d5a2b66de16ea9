#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include "FakeDialogs.h"
#include "FolderWalk.h"
#include "TestFiles.h"

namespace {

// How often the window is let in while the body runs: each pass of its event loop wakes the
// dispatcher once.
template <class Body>
int eventPassesDuring(Body&& body) {
    int passes = 0;
    const QMetaObject::Connection counting =
        QObject::connect(QCoreApplication::eventDispatcher(), &QAbstractEventDispatcher::awake,
                         [&passes] { ++passes; });
    body();
    QObject::disconnect(counting);
    return passes;
}

}  // namespace

// A tree as deep as a path can go is made of one short name after another. Each folder is
// examined and appended once, however deep it lies: a walk that checks every deeper folder again
// at each level above it takes minutes over a chain of two thousand.
TEST(FolderWalkDepth, EachFolderOfADeepChainIsHandledOnce) {
    FakeDialogs fakeDialogs;
    TempFolder tree;
    constexpr int Depth = 300;
    QString relative;
    QStringList expected{tree.path() + QLatin1Char('/')};
    for (int level = 0; level < Depth; ++level) {
        relative += QStringLiteral("a/");
        expected << expected.first() + relative;
    }
    tree.mkdir(relative);

    QStringList folders{expected.first()};
    const int passes = eventPassesDuring([&] { GetSubDirectories2016(folders, true); });
    EXPECT_EQ(folders, expected);
    // Once when a folder is examined, once when its subfolder is listed, once when it is added.
    EXPECT_LE(passes, 3 * (Depth + 1));
    EXPECT_GE(passes, Depth + 1);  // the window is still let in at each folder
    EXPECT_TRUE(fakeDialogs.shown.isEmpty());
}
