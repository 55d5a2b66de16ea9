#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "ReplaceText.h"

// Which of the four replace procedures the bench drives.
enum class BenchMode { Whole, Sets, Fields, Values };

// What one bench invocation was asked to do.
struct BenchOptions {
    BenchMode mode = BenchMode::Whole;
    QString findText;     // whole, fields, values
    QString replaceText;  // whole, fields, values
    QString setsFile;     // sets: "find::replacement" lines
    OutputPlacement placement = OutputPlacement::OverOriginal;
    QString outputFolder;  // with --into
    QString listFile;      // one path a line; read before the paths given as arguments
    QStringList paths;
    bool noSync = false;
};

// Either options to run with, or the reason the command line was refused (help asked for too).
struct ParsedOptions {
    std::optional<BenchOptions> options;
    QString error;
    bool helpAsked = false;
};

// Reads the arguments that follow the program name. "--" ends the options.
ParsedOptions parseBenchOptions(const QStringList& arguments);

QString benchUsage();
