#pragma once

#include <QString>
#include <QStringList>

#include "BenchOptions.h"
#include "ErrorTrap.h"
#include "SetFile.h"

// What one bench run did. bytes are the input sizes before the run; seconds the wall time of
// the procedure calls alone.
struct BenchTotals {
    qint64 files = 0;
    qint64 bytes = 0;
    double seconds = 0;
};

// Prints every error report on stderr, as the program would show it, and counts them.
class PrintingReporter : public ErrorReporter {
public:
    void showErrorReport(const QString& text) override;
    qint64 count() const { return count_; }

private:
    qint64 count_ = 0;
};

// Hands every path, in order, to the procedure of the mode. The procedures report their own
// failures; nothing here stops the run.
BenchTotals runBench(const BenchOptions& options, const SetLists& sets, const QStringList& paths);

// "files=N bytes=N seconds=S MBps=X" (decimal megabytes).
QString summaryLine(const BenchTotals& totals);
