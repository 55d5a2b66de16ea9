#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QProcess>

#include "TestFiles.h"

// The bench tool itself, under a file-size limit with SIGXFSZ at its default, as a shell with
// `ulimit -f` starts it: the file that reaches the limit is reported and left as it was, and
// the tool goes on with the next file.
TEST(BenchExecutable, AFileSizeLimitFailsOneFileAndTheRestGoOn) {
    TempFolder temp;
    QByteArray big;
    while (big.size() < 300000) {
        big += "BEGIN:VCARD\r\nTEL:0100\r\nEND:VCARD\r\n";
    }
    const QString bigPath = temp.write(QStringLiteral("big.vcf"), big);
    const QString smallPath = temp.write(QStringLiteral("small.vcf"), "TEL:0100\r\n");

    QProcess bench;
    bench.setChildProcessModifier([] {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{100000, 100000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    bench.start(QStringLiteral(QUORVANE_BUILD_DIR "/quorvane-bench"),
                {QStringLiteral("--mode"), QStringLiteral("whole"), QStringLiteral("--find"),
                 QStringLiteral("0100"), QStringLiteral("--replace"), QStringLiteral("0200"),
                 QStringLiteral("--over"), bigPath, smallPath});
    ASSERT_TRUE(bench.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(bench.readAllStandardError());
    EXPECT_EQ(bench.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(bench.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("reports=1 "))) << errors.toStdString();
    EXPECT_EQ(readBytes(bigPath), big);
    EXPECT_EQ(readBytes(smallPath), "TEL:0200\r\n");
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("big.vcf"), QStringLiteral("small.vcf")}));
}
