#include "ReplaceText.h"

#include <utility>

#include "ErrorTrap.h"
#include "PathHelpers.h"
#include "TextCuts.h"
#include "TextFileAccess.h"
#include "UnchangedFile.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString tagOf(const char* procedure) {
    return procedureTag(QStringLiteral("ReplaceText"), QLatin1String(procedure));
}

// The output path of every write, from the options as they stand at that write; worked out
// again only when they have changed since the write before.
class OutputPathOfWrites {
public:
    OutputPathOfWrites(const OutputOptions& options, const QString& inputPath)
        : options_(options), inputPath_(inputPath) {}

    const QString& now() {
        const OutputPlacement placement = options_.outputPlacement();
        const QString folder =
            placement == OutputPlacement::IntoOutputFolder ? options_.outputFolder() : QString();
        if (!known_ || placement != placement_ || folder != folder_) {
            path_ = OutputPathFor(options_, inputPath_);
            placement_ = placement;
            folder_ = folder;
            known_ = true;
        }
        return path_;
    }

private:
    const OutputOptions& options_;
    const QString& inputPath_;
    bool known_ = false;
    OutputPlacement placement_ = OutputPlacement::OverOriginal;
    QString folder_;
    QString path_;
};

// Appends text to out with every occurrence of find replaced (find not empty); whether there was
// one.
bool appendReplaced(QString& out, QStringView text, QStringView find, QStringView replacement) {
    qsizetype at = 0;
    for (qsizetype hit; (hit = text.indexOf(find, at, Qt::CaseSensitive)) >= 0;
         at = hit + find.size()) {
        out.append(text.sliced(at, hit - at)).append(replacement);
    }
    out.append(text.sliced(at));
    return at > 0;
}

// What a procedure read of its input: the text, and what the file was when it was read.
struct Input {
    QString text;
    textio::FileIdentity seen;
};

bool readInput(ErrorTrap& trap, const QString& path, Input& input) {
    return trap.step(1, [&] { input.text = LoadFileText(path, &input.seen); });
}

// A result over the file that was read must not go over what another program made of it since.
void guardTheInput(ResultFile& result, const OutputOptions& options, const QString& outputPath,
                   const Input& input) {
    if (options.outputPlacement() == OutputPlacement::OverOriginal ||
        IsTheInputItself(outputPath, input.seen)) {
        result.expectUnchanged(input.seen);
    }
}

// The whole text's replacements in a row, each on the result of the one before.
class TextEditor {
public:
    explicit TextEditor(QString&& text) : current_(std::move(text)) {}
    void replaceAll(const QString& find, const QString& replacement) {
        if (find.isEmpty() || !current_.contains(find, Qt::CaseSensitive)) {
            return;
        }
        QString next;
        next.reserve(current_.size());
        appendReplaced(next, current_, find, replacement);
        current_ = std::move(next);
        changed_ = true;
    }
    const QString& text() const { return current_; }
    bool changed() const { return changed_; }

private:
    QString current_;
    bool changed_ = false;
};

// The block procedures' frame: read the file, change its whole text (so a find text is found
// wherever it stands), write the result in pieces of a block into one result file and commit it.
// A file in which nothing was replaced keeps its bytes. A failed read or write is reported once
// and ends it.
template <class ChangeText>
void replaceBlocks(ErrorTrap& trap, const OutputOptions& options, const QString& path,
                   ChangeText&& changeText) {
    Input input;
    if (!readInput(trap, path, input)) {
        return;
    }
    TextEditor editor(std::move(input.text));
    changeText(editor);
    OutputPathOfWrites outputPath(options, path);
    if (!editor.changed()) {
        trap.step(3, [&] { LeaveUnchanged(path, input.seen, outputPath.now()); });
        return;
    }
    ResultFile result;
    guardTheInput(result, options, outputPath.now(), input);
    int piece = 0;
    bool written = true;
    forEachBlock(editor.text(), false, [&](QStringView block) {
        ++piece;
        return written =
                   trap.step(3, [&] { result.write(block.toString(), outputPath.now(), piece); });
    });
    if (written) {
        trap.step(4, [&] { result.commit(); });
    }
}

enum class LinePart { Field, Value };

// Where a find text next occurs in a text, looked up once for many lines in a row.
class NextOccurrence {
public:
    NextOccurrence(const QString& text, const QString& find) : text_(text), find_(find) {}

    // Whether an occurrence begins inside the line, a view into the text; lines come in order.
    bool within(QStringView line) {
        if (find_.isEmpty() || line.isEmpty()) {
            return false;
        }
        const qsizetype start = line.data() - text_.constData();
        if (next_ < start && !exhausted_) {
            next_ = text_.indexOf(find_, start, Qt::CaseSensitive);
            exhausted_ = next_ < 0;
        }
        return next_ >= start && next_ < start + line.size();
    }

private:
    const QString& text_;
    const QString& find_;
    qsizetype next_ = -1;
    bool exhausted_ = false;
};

// The line procedures: the part before the first colon or the part after it is replaced in, and
// every line goes out with CR LF; a line without a colon goes out unchanged.
void replaceLines(const char* procedure, LinePart part, const OutputOptions& options,
                  const QString& path, const QString& findText, const QString& replaceText) {
    ErrorTrap trap(tagOf(procedure));
    Input input;
    if (!readInput(trap, path, input)) {
        return;
    }
    const QString& text = input.text;
    ResultFile result;
    OutputPathOfWrites outputPath(options, path);
    guardTheInput(result, options, outputPath.now(), input);
    NextOccurrence occurrence(text, findText);
    QString out;
    int piece = 0;       // the number of the line put into out last
    int firstPiece = 1;  // the number of the first line that out holds
    bool written = true;
    bool changed = false;
    // Lines go out in runs of about a block, each run as the piece of its first line: the result
    // file gathers the pieces all the same, and a write for every line cost more than the rest.
    auto writeOut = [&] {
        written = trap.step(2, [&] { result.write(out, outputPath.now(), firstPiece); });
        out.resize(0);
        firstPiece = piece + 1;
        return written;
    };
    forEachLine(text, [&](QStringView line) {
        // A line in which the find text does not occur is copied without being cut.
        const qsizetype colon = occurrence.within(line) ? line.indexOf(u':') : -1;
        if (colon < 0) {
            out.append(line);
        } else if (part == LinePart::Field) {
            changed |= appendReplaced(out, line.first(colon), findText, replaceText);
            out.append(line.sliced(colon));
        } else {
            out.append(line.first(colon + 1));
            changed |= appendReplaced(out, line.sliced(colon + 1), findText, replaceText);
        }
        out.append(CrLf);
        ++piece;
        return out.size() < BlockSize || writeOut();
    });
    if (written && !changed) {
        // What was gathered is dropped: the output keeps the input's own bytes and line ends.
        trap.step(3, [&] { LeaveUnchanged(path, input.seen, outputPath.now()); });
        return;
    }
    if (written && !out.isEmpty()) {
        writeOut();
    }
    if (written) {
        trap.step(3, [&] { result.commit(); });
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
    appendReplaced(out, text, find, replacement);
    text = std::move(out);
}

void ReplaceTextInFile(const OutputOptions& options, const QString& path, const QString& findText,
                       const QString& replaceText) {
    ErrorTrap trap(tagOf("ReplaceTextInFile"));
    const QStringList findLines = SplitLines(findText);
    const QStringList replaceLines =
        replaceText.isEmpty() ? QStringList() : SplitLines(replaceText);
    replaceBlocks(trap, options, path, [&](TextEditor& block) {
        for (qsizetype j = 0; j < findLines.size(); ++j) {
            if (replaceText.isEmpty()) {
                block.replaceAll(findLines[j], QString());
            } else if (j < replaceLines.size()) {
                block.replaceAll(findLines[j], replaceLines[j]);
            } else {
                trap.report(2, QStringLiteral("Subscript out of range: the replacement text has "
                                              "no line %1")
                                   .arg(j + 1));
            }
        }
    });
}

void ReplaceTextInFileCombo(const OutputOptions& options, const QString& path,
                            const QStringList& findTexts, const QStringList& replaceTexts) {
    ErrorTrap trap(tagOf("ReplaceTextInFileCombo"));
    replaceBlocks(trap, options, path, [&](TextEditor& block) {
        // The set count is a signed 16-bit number; both lists always hold the same number.
        const qsizetype sets = qMin<qsizetype>(qMin(findTexts.size(), replaceTexts.size()), 32767);
        for (qsizetype i = 0; i < sets; ++i) {
            block.replaceAll(findTexts[i], replaceTexts[i]);
        }
    });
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
