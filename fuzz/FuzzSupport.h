#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "ErrorTrap.h"

// What every fuzz target shares: one scratch folder per process, emptied before each input,
// error reports counted instead of printed, and no data sync before the rename.

class ReportCounter : public ErrorReporter {
public:
    void showErrorReport(const QString& text) override {
        ++count;
        last = text;
    }
    int count = 0;
    QString last;
};

class FuzzScratch {
public:
    // The process's scratch folder (made with mkdtemp on first use, removed at exit).
    static FuzzScratch& instance();

    // Empties the input and output folders and the report counter.
    void reset();

    QString inputPath() const { return inputFolder_ + QStringLiteral("/card.vcf"); }
    QString outputFolder() const { return outputFolder_; }
    QString outputPath() const { return outputFolder_ + QStringLiteral("/card.vcf"); }
    // Names of the entries left in a folder, to catch stray temporary files.
    static QStringList entries(const QString& folder);
    QString inputFolder() const { return inputFolder_; }

    ReportCounter reports;

private:
    FuzzScratch();
    QString root_;
    QString inputFolder_;
    QString outputFolder_;
};

void writeFileBytes(const QString& path, const QByteArray& bytes);
// The file's bytes, or nothing when it does not exist.
std::optional<QByteArray> readFileBytes(const QString& path);

// A broken expectation: prints what and the detail, then aborts so libFuzzer keeps the input.
[[noreturn]] void fuzzFault(const char* what, const QString& detail = QString());

#define FUZZ_CHECK(condition, what)     \
    do {                                \
        if (!(condition))               \
            fuzzFault(what, QString()); \
    } while (false)
