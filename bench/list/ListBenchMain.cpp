// quorvane-list-bench: times the file list's commands on the real main window (headless unless
// QT_QPA_PLATFORM says otherwise). A development tool, not part of the program and not run by
// ctest; see the README's "Performance" section.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "Form1.h"
#include "ListBench.h"
#include "SettingsStore.h"

namespace {

struct Options {
    QStringList cases;  // empty: every case
    int entries = 100000;
    int rounds = 3;
};

QString usage() {
    QString text = QStringLiteral(
        "usage: quorvane-list-bench [--case NAME]... [--entries N] [--rounds R]\n"
        "Each case runs R times on a fresh main window with N entries; without --case every case "
        "runs.\nCases:\n");
    for (const ListBenchCase& c : listBenchCases()) {
        // The negative width pads on the right, which lines up the descriptions for names of up to
        // 20 characters.
        text += QStringLiteral("  %1  %2\n").arg(c.name, -20).arg(c.about);
    }
    return text;
}

void print(FILE* stream, const QString& line) {
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
    // Flushed at once, so that a line shows as soon as its round is done, even when the stream is
    // a pipe.
    std::fflush(stream);
}

// The longest stretch in which the window handled no event: a timer due every millisecond fires
// only when the event loop runs.
class FreezeMeter {
public:
    FreezeMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { lap(); });
    }
    void start() {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    // The closing lap counts the stretch since the last timer event. With one event at 2 ms and
    // the stop at 50 ms, the laps are 2 and 48 and the result is 48. If the command never lets the
    // event loop run, this lap is the whole time.
    qint64 stopMs() {
        lap();
        timer_.stop();
        return longest_ / 1000000;
    }

private:
    void lap() {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

struct Round {
    double seconds;
    qint64 freezeMs;
    QString problem;
};

// One round: prepare, the timed measure, then check. Window, dialogs and work folder are made
// anew, so no entries or queued answers carry over from the round before.
Round runRound(const ListBenchCase& benchCase, int entries) {
    BenchDialogs dialogs;
    setDialogs(&dialogs);
    QTemporaryDir work;
    auto window = std::make_unique<Form1>();
    window->show();
    ListBenchContext context{*window, dialogs, work.path(), entries};
    if (benchCase.prepare) {
        benchCase.prepare(context);
    }
    QCoreApplication::processEvents();  // the window painted as it stands before the work

    FreezeMeter meter;
    QElapsedTimer clock;
    meter.start();
    clock.start();
    benchCase.measure(context);
    // The clock is read before the meter stops and before check runs, so neither adds to the
    // seconds.
    Round round{clock.nsecsElapsed() / 1e9, 0, QString()};
    round.freezeMs = meter.stopMs();
    if (benchCase.check) {
        round.problem = benchCase.check(context);
    }
    // The window goes first, while its dialogs are still installed; the pointer is then cleared
    // before the local dialogs object ends.
    window.reset();
    setDialogs(nullptr);
    return round;
}

// On false, error holds the reason and options may be partly filled. A repeated --case adds a
// name, while a repeated number replaces the earlier one.
bool parse(const QStringList& arguments, Options& options, QString& error) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        bool isNumber = true;
        // An option that stands last without its value matches none of these branches and ends in
        // the error below.
        if (argument == QStringLiteral("--case") && hasValue) {
            options.cases << arguments[++i];
        } else if (argument == QStringLiteral("--entries") && hasValue) {
            options.entries = arguments[++i].toInt(&isNumber);
        } else if (argument == QStringLiteral("--rounds") && hasValue) {
            options.rounds = arguments[++i].toInt(&isNumber);
        } else {
            error = QStringLiteral("unknown or incomplete option: ") + argument;
            return false;
        }
        // toInt clears isNumber for text such as "12x". At least one round is required because
        // main reads the first, middle and last of the measured times. argument still refers to
        // the option, not its value, so the message names the option.
        if (!isNumber || options.entries < 0 || options.rounds < 1) {
            error = QStringLiteral("not a usable number after ") + argument;
            return false;
        }
    }
    for (const QString& name : options.cases) {
        const auto& all = listBenchCases();
        if (std::none_of(all.begin(), all.end(),
                         [&](const ListBenchCase& c) { return c.name == name; })) {
            error = QStringLiteral("no such case: ") + name;
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // QApplication picks its platform plugin when it is constructed, so the variable has to be set
    // before that. A value that is already there is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    // Looked for before parse, which would refuse it as an unknown option.
    if (arguments.contains(QStringLiteral("--help"))) {
        print(stdout, usage());
        return 0;
    }
    Options options;
    QString error;
    if (!parse(arguments, options, error)) {
        print(stderr, QStringLiteral("quorvane-list-bench: ") + error);
        print(stderr, usage());
        return 2;
    }
    // The commands write some choices (the last folder): never into the user's own settings.
    QTemporaryDir settingsFolder;
    // Done before the first window is made. settingsFolder lives until main returns and then
    // removes the file along with itself.
    SettingsStore::useFile(settingsFolder.filePath(QStringLiteral("settings.ini")));

    int failures = 0;
    for (const ListBenchCase& benchCase : listBenchCases()) {
        if (!options.cases.isEmpty() && !options.cases.contains(benchCase.name)) {
            continue;
        }
        QList<double> seconds;
        qint64 longestFreeze = 0;
        for (int r = 1; r <= options.rounds; ++r) {
            const Round round = runRound(benchCase, options.entries);
            // Round lines go to stderr and the summary to stdout, so redirected results hold one
            // line a case.
            print(stderr,
                  QStringLiteral("case=%1 round=%2 seconds=%3 longest_freeze_ms=%4%5")
                      .arg(benchCase.name)
                      .arg(r)
                      .arg(round.seconds, 0, 'f', 3)
                      .arg(round.freezeMs)
                      .arg(round.problem.isEmpty() ? QString()
                                                   : QStringLiteral(" WRONG: ") + round.problem));
            // Counts rounds, not cases; a wrong round still adds its time to the summary.
            failures += round.problem.isEmpty() ? 0 : 1;
            seconds << round.seconds;
            longestFreeze = std::max(longestFreeze, round.freezeMs);
        }
        // Sorted for the summary: times of 0.4, 0.1 and 0.2 give min 0.1, median 0.2 and max 0.4.
        // With an even number of rounds the median is the upper of the two middle times, index 2
        // of 4, not their mean.
        std::sort(seconds.begin(), seconds.end());
        print(stdout, QStringLiteral("case=%1 entries=%2 rounds=%3 median_s=%4 min_s=%5 max_s=%6 "
                                     "longest_freeze_ms=%7")
                          .arg(benchCase.name)
                          .arg(options.entries)
                          .arg(options.rounds)
                          .arg(seconds[seconds.size() / 2], 0, 'f', 3)
                          .arg(seconds.first(), 0, 'f', 3)
                          .arg(seconds.last(), 0, 'f', 3)
                          .arg(longestFreeze));
    }
    // 1 means that some round's check found a problem; a refused command line has already returned
    // 2.
    return failures == 0 ? 0 : 1;
}
