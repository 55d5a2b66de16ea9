#include <QFile>
#include <QPushButton>

#include "DuringEvents.h"
#include "ErrorTrap.h"
#include "RunFixture.h"

namespace {

// The run handles the window's events before each file: pass i comes before file i + 1.
class RunDuringEvents : public RunFixture {
protected:
    // Lists n cards "N:a<i>", each result replacing its own file, with "a" -> "aa": a card that
    // is processed twice would read "N:aaaa<i>".
    QStringList addCards(int n) {
        QStringList paths;
        for (int i = 1; i <= n; ++i) {
            paths << addFile(QStringLiteral("c%1.vcf").arg(i),
                             QByteArray("N:a") + QByteArray::number(i) + "\r\n");
        }
        form.Option5->setChecked(true);
        pair(QStringLiteral("a"), QStringLiteral("aa"));
        return paths;
    }
    static QByteArray processedOnce(int i) { return "N:aa" + QByteArray::number(i) + "\r\n"; }
    static QByteArray untouched(int i) { return "N:a" + QByteArray::number(i) + "\r\n"; }
};

TEST_F(RunDuringEvents, SecondClickDuringARunIsIgnored) {
    const QStringList paths = addCards(3);
    DuringEvents during([&](int pass) {
        if (pass == 1) {
            form.PushButton1->click();
            return true;
        }
        return false;
    });
    run();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(readBytes(paths[i - 1]), processedOnce(i)) << i;
    }
    EXPECT_EQ(fake.messageTexts(), QStringList{QStringLiteral("Done.")});
    EXPECT_FALSE(form.RunInProgress);
}

TEST_F(RunDuringEvents, PositionsOfRemovedEntriesAreReportedAndSkipped) {
    const QStringList paths = addCards(4);
    DuringEvents during([&](int pass) {
        if (pass == 1) {  // after the first file, the last two entries go
            FileList::removeAt(*form.ListView1, 4);
            FileList::removeAt(*form.ListView1, 3);
            return true;
        }
        return false;
    });
    run();
    EXPECT_EQ(readBytes(paths[0]), processedOnce(1));
    EXPECT_EQ(readBytes(paths[1]), processedOnce(2)) << "position 2 is not taken twice";
    EXPECT_EQ(readBytes(paths[2]), untouched(3));
    EXPECT_EQ(readBytes(paths[3]), untouched(4));
    const QStringList reports = fake.errorReports();
    ASSERT_EQ(reports.size(), 2) << "one report for each missing position";
    for (const QString& report : reports) {
        EXPECT_TRUE(report.contains(
            QStringLiteral("\r\nin Zelphico2021/08/31.Form1.PushButton1_Click at line ")))
            << report.toStdString();
    }
    EXPECT_EQ(fake.messageTexts().last(), QStringLiteral("Done."));
    EXPECT_EQ(form.pointer().value(), WindowPointer::Default);
}

// The pair and the find mode are read for every file, the tab once at the start.
TEST_F(RunDuringEvents, ChangesBetweenTwoFilesApplyFromTheNextFile) {
    addFile(QStringLiteral("first.vcf"), "N:Doe\r\n");
    addFile(QStringLiteral("second.vcf"), "N:Doe\r\n");
    addSet(QStringLiteral("Doe"), QStringLiteral("FromSets"));
    pair(QStringLiteral("Doe"), QStringLiteral("Old"));
    DuringEvents during([&](int pass) {
        if (pass == 1) {
            form.Text2->setText(QStringLiteral("New"));
            form.TabControl1->setCurrentIndex(1);
            return true;
        }
        return false;
    });
    run();
    EXPECT_EQ(readBytes(outFile(QStringLiteral("first.vcf"))), QByteArray("N:Old\r\n"));
    EXPECT_EQ(readBytes(outFile(QStringLiteral("second.vcf"))), QByteArray("N:New\r\n"));
}

TEST_F(RunDuringEvents, ClosingTheWindowEndsTheRunBeforeTheNextFile) {
    const QStringList paths = addCards(3);
    form.show();
    DuringEvents during([&](int pass) {
        if (pass == 1) {
            form.close();
            return true;
        }
        return false;
    });
    run();
    EXPECT_EQ(readBytes(paths[0]), processedOnce(1));
    EXPECT_EQ(readBytes(paths[1]), untouched(2));
    EXPECT_EQ(readBytes(paths[2]), untouched(3));
    EXPECT_TRUE(fake.messageTexts().isEmpty()) << "no \"Done.\" after the close";
}

// The run reads entries by position, so it refuses reorders for the whole walk; "Clear List"
// and double-click removal wait while the busy pointer is set.
TEST_F(RunDuringEvents, ListStaysInPlaceWhileTheRunWalksIt) {
    const QStringList paths = addCards(2);
    FileList::select(*form.ListView1, FileList::entryAt(*form.ListView1, 2));
    QList<bool> reorderAllowed;
    DuringEvents during([&](int) {
        reorderAllowed << FileList::reorderAllowed(*form.ListView1);
        form.PushButton2->click();
        form.ListView1_DblClick();
        return false;
    });
    run();
    EXPECT_EQ(reorderAllowed, (QList<bool>{false, false}));
    EXPECT_TRUE(FileList::reorderAllowed(*form.ListView1));
    EXPECT_EQ(FileList::count(*form.ListView1), 2);
    EXPECT_EQ(readBytes(paths[1]), processedOnce(2));
}

}  // namespace
