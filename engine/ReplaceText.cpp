#include "ReplaceText.h"

#include <optional>
#include <utility>

#include "ErrorTrap.h"
#include "PathHelpers.h"
#include "StreamReplace.h"
#include "TextFileAccess.h"
#include "TextSource.h"
#include "UnchangedFile.h"

namespace {

QString tagOf(const char* procedure) {
    return procedureTag(QStringLiteral("ReplaceText"), QLatin1String(procedure));
}

// One file's way through a procedure: its text goes piece by piece into the procedure's first
// stage, the stages end in output(), and the result is committed only when something was
// replaced; otherwise the file keeps its bytes. A failed read is reported at step 1, a failed
// write at the step given; either ends the file, as does a piece hook that says stop (the
// program is closing), and the target is left as it was.
class FileRun {
public:
    FileRun(ErrorTrap& trap, const OutputOptions& options, const QString& path)
        : trap_(trap), options_(options), path_(path) {}

    bool open() {
        if (!trap_.step(1, [&] { source_.emplace(path_, true); })) {
            return false;
        }
        output_.emplace(result_, options_, path_);
        // A result over the file that was read must not go over what another program made of it
        // since it was read.
        if (options_.outputPlacement() == OutputPlacement::OverOriginal ||
            IsTheInputItself(output_->outputPath(), source_->identity())) {
            result_.expectUnchanged(source_->identity());
        }
        return true;
    }

    TextSink& output() { return *output_; }

    bool stream(TextSink& first, int writeStep) {
        const EncodingState own = encodingState();
        QString piece;
        for (;;) {
            bool more = false;
            if (!trap_.step(1, [&] { more = source_->next(piece); })) {
                return false;
            }
            if (!more) {
                break;
            }
            if (!trap_.step(writeStep, [&] { first.put(piece); })) {
                return false;
            }
            if (!pieceHookLetsGoOn()) {
                return false;
            }
            encodingState() = own;  // what ran during the hook may have loaded another file
        }
        return trap_.step(writeStep, [&] { first.end(); });
    }

    void finish(bool replaced, int writeStep, int commitStep) {
        if (!replaced) {
            trap_.step(writeStep, [&] { LeaveUnchanged(source_->file(), output_->outputPath()); });
            return;
        }
        if (trap_.step(writeStep, [&] { output_->finish(); })) {
            trap_.step(commitStep, [&] { result_.commit(); });
        }
    }

private:
    ErrorTrap& trap_;
    const OutputOptions& options_;
    const QString& path_;
    std::optional<TextSource> source_;
    ResultFile result_;
    std::optional<ResultPieces> output_;
};

// The line procedures: the part before the first colon or the part after it is replaced in, and
// every line goes out with CR LF; a line without a colon goes out unchanged.
void replaceLines(const char* procedure, LinePart part, const OutputOptions& options,
                  const QString& path, const QString& findText, const QString& replaceText) {
    ErrorTrap trap(tagOf(procedure));
    FileRun run(trap, options, path);
    if (!run.open()) {
        return;
    }
    LineStage lines(part, findText, replaceText, run.output());
    if (run.stream(lines, 2)) {
        run.finish(lines.replaced(), 2, 3);
    }
}

}  // namespace

QString OutputPathFor(const OutputOptions& options, const QString& inputPath, PathStyle style) {
    const QString name = FileNamePart(inputPath, style);
    if (options.outputPlacement() == OutputPlacement::IntoOutputFolder) {
        return NormalizePath(options.outputFolder() + pathSeparator(style) + name, style);
    }
    const QString folder = GetFolderPart(inputPath, style);
    // A bare name lies in the current folder; a separator put before it would name the root.
    if (folder.isEmpty()) {
        return NormalizePath(name, style);
    }
    return NormalizePath(folder + pathSeparator(style) + name, style);
}

void ReplaceAll(QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty() || !text.contains(find, Qt::CaseSensitive)) {
        return;
    }
    // The same scan as the procedures', so the rule has one form.
    QString out;
    out.reserve(text.size());
    AppendReplaced(out, text, find, replacement);
    text = std::move(out);
}

void ReplaceTextInFile(const OutputOptions& options, const QString& path, const QString& findText,
                       const QString& replaceText) {
    ErrorTrap trap(tagOf("ReplaceTextInFile"));
    FileRun run(trap, options, path);
    if (!run.open()) {
        return;
    }
    const QStringList findLines = SplitLines(findText);
    const QStringList replaceLines =
        replaceText.isEmpty() ? QStringList() : SplitLines(replaceText);
    ReplaceChain chain(run.output());
    QList<qsizetype> missing;  // find lines without a replacement line, reported once per file
    for (qsizetype j = 0; j < findLines.size(); ++j) {
        if (replaceText.isEmpty()) {
            chain.add(findLines[j], QString());
        } else if (j < replaceLines.size()) {
            chain.add(findLines[j], replaceLines[j]);
        } else {
            missing.append(j);
        }
    }
    if (!run.stream(chain.first(), 3)) {
        return;
    }
    for (qsizetype j : missing) {
        trap.report(2, QStringLiteral("Subscript out of range: the replacement text has no line %1")
                           .arg(j + 1));
    }
    run.finish(chain.replaced(), 3, 4);
}

void ReplaceTextInFileCombo(const OutputOptions& options, const QString& path,
                            const QStringList& findTexts, const QStringList& replaceTexts) {
    ErrorTrap trap(tagOf("ReplaceTextInFileCombo"));
    FileRun run(trap, options, path);
    if (!run.open()) {
        return;
    }
    ReplaceChain chain(run.output());
    // The set count is a signed 16-bit number; both lists always hold the same number.
    const qsizetype sets = qMin<qsizetype>(qMin(findTexts.size(), replaceTexts.size()), 32767);
    for (qsizetype i = 0; i < sets; ++i) {
        chain.add(findTexts[i], replaceTexts[i]);
    }
    if (run.stream(chain.first(), 3)) {
        run.finish(chain.replaced(), 3, 4);
    }
}

void ReplaceTextInFileFieldOnly(const OutputOptions& options, const QString& path,
                                const QString& findText, const QString& replaceText) {
    replaceLines("ReplaceTextInFileFieldOnly", LinePart::Field, options, path, findText,
                 replaceText);
}

void ReplaceTextInFileDataOnly(const OutputOptions& options, const QString& path,
                               const QString& findText, const QString& replaceText) {
    replaceLines("ReplaceTextInFileDataOnly", LinePart::Value, options, path, findText,
                 replaceText);
}
