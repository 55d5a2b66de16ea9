// quorvane-bench: runs the replace engine over files, for measuring it. A development tool, not
// part of the program; see bench/run-bench.sh and the README's "Performance" section.
#include <sys/resource.h>

#include <QFile>
#include <cstdio>

#include "BenchOptions.h"
#include "BenchRun.h"
#include "PathList.h"
#include "ProcessSetup.h"
#include "SetFile.h"

namespace {

void printErr(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// This is the peak over the whole process so far, not the memory in use now, so reading the lists
// counts too.
long maxResidentKb() {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
    setUpProcessForWriting();
    QStringList arguments;
    // The program's own name at index 0 is skipped, and each word is decoded as a file name.
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    const ParsedOptions parsed = parseBenchOptions(arguments);
    if (parsed.helpAsked) {
        std::fputs(benchUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    // A refused command line exits with 2 and an unreadable input list with 1, so a script can
    // tell them apart.
    if (!parsed.options) {
        printErr(QStringLiteral("quorvane-bench: ") + parsed.error);
        std::fputs(benchUsage().toLocal8Bit().constData(), stderr);
        return 2;
    }
    const BenchOptions& options = *parsed.options;

    SetLists sets;
    QStringList paths;
    // Both input files are read before the engine starts, so a failure here ends the run with no
    // file processed.
    try {
        if (options.mode == BenchMode::Sets)
            sets = readSetFile(options.setsFile);
        if (!options.listFile.isEmpty())
            paths = readPathList(options.listFile);
    } catch (const Failure& failure) {
        printErr(QStringLiteral("quorvane-bench: ") + failure.description);
        return 1;
    }
    // Paths from the list file come first, then those typed on the command line.
    paths += options.paths;

    PrintingReporter reporter;
    setErrorReporter(&reporter);
    const BenchTotals totals = runBench(options, sets, paths);
    // The reporter is a local object, so its pointer is withdrawn before it goes out of scope.
    setErrorReporter(nullptr);

    std::fprintf(stderr, "reports=%lld maxrss_kb=%ld\n", static_cast<long long>(reporter.count()),
                 maxResidentKb());
    std::printf("%s\n", summaryLine(totals).toLocal8Bit().constData());
    return 0;
}
