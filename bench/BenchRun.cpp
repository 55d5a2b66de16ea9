/*
 * Times one replace procedure over a list of paths. runBench sums the input sizes first, then sets
 * up the output options and the sync switch, and starts the clock just before the loop in which
 * runOne picks the procedure by mode. summaryLine turns the totals into one line of text.
 */
#include "BenchRun.h"

#include <sys/stat.h>

#include <QFile>
#include <chrono>
#include <cstdio>

#include "TextFileAccess.h"

void PrintingReporter::showErrorReport(const QString& text) {
    ++count_;
    QString shown = text;
    // CR LF goes first: if lone CRs were replaced before it, each CR LF would end up as two line
    // feeds.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s\n\n", shown.toLocal8Bit().constData());
}

namespace {

// Regular files only, so that a FIFO in the list cannot make the size pass hang or lie.
qint64 inputSize(const QString& path) {
    struct stat st;
    // A path that stat cannot examine counts as 0 bytes; a link counts with the size of its
    // target.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return st.st_size;
}

void runOne(const BenchOptions& o, const OutputOptions& output, const SetLists& sets,
            const QString& path) {
    switch (o.mode) {
        case BenchMode::Whole:
            ReplaceTextInFile(output, path, o.findText, o.replaceText);
            break;
        case BenchMode::Sets:
            ReplaceTextInFileCombo(output, path, sets.findTexts, sets.replaceTexts);
            break;
        case BenchMode::Fields:
            ReplaceTextInFileFieldOnly(output, path, o.findText, o.replaceText);
            break;
        case BenchMode::Values:
            ReplaceTextInFileDataOnly(output, path, o.findText, o.replaceText);
            break;
    }
}

}  // namespace

BenchTotals runBench(const BenchOptions& options, const SetLists& sets, const QStringList& paths) {
    BenchTotals totals;
    totals.files = paths.size();
    // Summed before the run, since a replace over the original can change the sizes, and outside
    // the timed stretch.
    for (const QString& path : paths)
        totals.bytes += inputSize(path);

    const FixedOutputOptions output(options.placement, options.outputFolder);
    setSyncBeforeRename(!options.noSync);
    const auto start = std::chrono::steady_clock::now();
    for (const QString& path : paths)
        runOne(options, output, sets, path);
    const auto end = std::chrono::steady_clock::now();
    totals.seconds = std::chrono::duration<double>(end - start).count();
    return totals;
}

QString summaryLine(const BenchTotals& totals) {
    // 5,000,000 bytes in 2 seconds give 2.50; a time of zero gives 0.00 instead of a division by
    // zero.
    const double mbps = totals.seconds > 0 ? totals.bytes / 1e6 / totals.seconds : 0.0;
    return QStringLiteral("files=%1 bytes=%2 seconds=%3 MBps=%4")
        .arg(totals.files)
        .arg(totals.bytes)
        .arg(totals.seconds, 0, 'f', 3)
        .arg(mbps, 0, 'f', 2);
}
