#pragma once

#include <QString>
#include <QStringList>
#include <utility>

#include "PathHelpers.h"

// Where results go: over the input file itself, or under the same name into one output folder.
enum class OutputPlacement { OverOriginal, IntoOutputFolder };

// What the replace procedures read of the main window for every write.
class OutputOptions {
public:
    virtual ~OutputOptions() = default;
    virtual OutputPlacement outputPlacement() const = 0;
    virtual QString outputFolder() const = 0;
};

// Fixed options, for callers without a window (the bench tool, tests).
class FixedOutputOptions : public OutputOptions {
public:
    FixedOutputOptions(OutputPlacement placement, QString folder)
        : placement_(placement), folder_(std::move(folder)) {}
    OutputPlacement outputPlacement() const override { return placement_; }
    QString outputFolder() const override { return folder_; }

private:
    OutputPlacement placement_;
    QString folder_;
};

// The output path of a write: the output folder or the input's own folder, a separator and the
// input's file name, through NormalizePath.
QString OutputPathFor(const OutputOptions& options, const QString& inputPath,
                      PathStyle style = PathStyle::Native);

// Every occurrence of find in text replaced by replacement, left to right, no overlap, the
// inserted text never searched again; an empty find changes nothing.
void ReplaceAll(QString& text, const QString& find, const QString& replacement);

// The four replace procedures. Each reads its file in pieces, replaces, and writes the result in
// the input's own encoding, with exactly the result the rules give on the whole text; a file in
// which nothing was replaced keeps its bytes. Each reports its own failures through the error
// trap and returns.
void ReplaceTextInFile(const OutputOptions& options, const QString& path, const QString& findText,
                       const QString& replaceText);
void ReplaceTextInFileCombo(const OutputOptions& options, const QString& path,
                            const QStringList& findTexts, const QStringList& replaceTexts);
void ReplaceTextInFileFieldOnly(const OutputOptions& options, const QString& path,
                                const QString& findText, const QString& replaceText);
void ReplaceTextInFileDataOnly(const OutputOptions& options, const QString& path,
                               const QString& findText, const QString& replaceText);
