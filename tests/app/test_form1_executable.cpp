#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Starts the real program headless, with a home and settings of its own. The window probe
// (tests/probe) reports the main window's title and client size once it is shown, then closes
// the window; closing it ends the program.
TEST(Form1Executable, StartsWithItsMainWindowAndEndsWhenItCloses) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(QUORVANE_BUILD_DIR "/tests/probe"));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("quorvaneprobe"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());

    QProcess program;
    program.setProcessEnvironment(env);
    // As a shell starts it: SIGXFSZ at its default, which ends a program at a file-size limit.
    program.setChildProcessModifier([] { ::signal(SIGXFSZ, SIG_DFL); });
    program.start(QStringLiteral(QUORVANE_BUILD_DIR "/quorvane"), {});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    const bool ended = program.waitForFinished(60000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    ASSERT_TRUE(ended) << "the program did not end when its window closed";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QRegularExpressionMatch report =
        QRegularExpression(QStringLiteral("window title=\\[(.*)\\] client=(\\d+)x(\\d+)"))
            .match(output);
    ASSERT_TRUE(report.hasMatch())
        << output.toStdString() << QString::fromUtf8(program.readAllStandardError()).toStdString();
    EXPECT_EQ(report.captured(1), QStringLiteral("Quorvane Software"));
    EXPECT_EQ(report.captured(2).toInt(), 1064);
    EXPECT_EQ(report.captured(3).toInt(), 439);
    // A file-size limit fails the one write, with a report, instead of ending the program.
    EXPECT_TRUE(output.contains(QStringLiteral("file size signal=ignored\n")))
        << output.toStdString();
}

}  // namespace
