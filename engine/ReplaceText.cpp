#include "ReplaceText.h"

#include "ErrorTrap.h"
#include "PathHelpers.h"
#include "TextFileAccess.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString tagOf(const char* procedure) {
    return procedureTag(QStringLiteral("ReplaceText"), QLatin1String(procedure));
}

// Writes the blocks through one result file and commits it; false after a reported failure.
// Each block is dropped once written, so the text is not held twice while it goes out.
template <class ChangeBlock>
void replaceBlocks(ErrorTrap& trap, const OutputOptions& options, const QString& path,
                   ChangeBlock&& changeBlock) {
    QStringList blocks;
    if (!trap.step(1, [&] { LoadFileBlocks(path, blocks); })) {
        return;
    }
    ResultFile result;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        changeBlock(blocks[i]);
        const bool written = trap.step(3, [&] {
            result.write(blocks[i], OutputPathFor(options, path), static_cast<int>(i + 1));
        });
        if (!written) {
            return;
        }
        blocks[i] = QString();
    }
    trap.step(4, [&] { result.commit(); });
}

// Appends text to out with every occurrence of find replaced.
void appendReplaced(QString& out, QStringView text, const QString& find,
                    const QString& replacement) {
    if (find.isEmpty()) {
        out.append(text);
        return;
    }
    qsizetype at = 0;
    for (qsizetype hit; (hit = text.indexOf(find, at, Qt::CaseSensitive)) >= 0;
         at = hit + find.size()) {
        out.append(text.sliced(at, hit - at)).append(replacement);
    }
    out.append(text.sliced(at));
}

enum class LinePart { Field, Value };

// The line procedures: the part before the first colon or the part after it is replaced in, and
// every line goes out with CR LF; a line without a colon goes out unchanged.
void replaceLines(const char* procedure, LinePart part, const OutputOptions& options,
                  const QString& path, const QString& findText, const QString& replaceText) {
    ErrorTrap trap(tagOf(procedure));
    QStringList lines;
    if (!trap.step(1, [&] { lines = LoadFileLines(path); })) {
        return;
    }
    ResultFile result;
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        out.resize(0);
        if (colon < 0) {
            out.append(line);
        } else if (part == LinePart::Field) {
            appendReplaced(out, QStringView(line).first(colon), findText, replaceText);
            out.append(QStringView(line).sliced(colon));
        } else {
            out.append(QStringView(line).first(colon + 1));
            appendReplaced(out, QStringView(line).sliced(colon + 1), findText, replaceText);
        }
        out.append(CrLf);
        const bool written = trap.step(
            2, [&] { result.write(out, OutputPathFor(options, path), static_cast<int>(i + 1)); });
        if (!written) {
            return;
        }
        lines[i] = QString();
    }
    trap.step(3, [&] { result.commit(); });
}

}  // namespace

QString OutputPathFor(const OutputOptions& options, const QString& inputPath) {
    const QString name = FileNamePart(inputPath);
    if (options.outputPlacement() == OutputPlacement::IntoOutputFolder) {
        return NormalizePath(options.outputFolder() + pathSeparator() + name);
    }
    const QString folder = GetFolderPart(inputPath);
    // A bare name lies in the current folder; a separator put before it would name the root.
    if (folder.isEmpty()) {
        return NormalizePath(name);
    }
    return NormalizePath(folder + pathSeparator() + name);
}

void ReplaceAll(QString& text, const QString& find, const QString& replacement) {
    // Qt would put the replacement between every two characters for an empty find.
    if (find.isEmpty() || !text.contains(find, Qt::CaseSensitive)) {
        return;
    }
    text.replace(find, replacement, Qt::CaseSensitive);
}

void ReplaceTextInFile(const OutputOptions& options, const QString& path, const QString& findText,
                       const QString& replaceText) {
    ErrorTrap trap(tagOf("ReplaceTextInFile"));
    const QStringList findLines = SplitLines(findText);
    const QStringList replaceLines =
        replaceText.isEmpty() ? QStringList() : SplitLines(replaceText);
    replaceBlocks(trap, options, path, [&](QString& block) {
        for (qsizetype j = 0; j < findLines.size(); ++j) {
            if (replaceText.isEmpty()) {
                ReplaceAll(block, findLines[j], QString());
            } else if (j < replaceLines.size()) {
                ReplaceAll(block, findLines[j], replaceLines[j]);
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
    replaceBlocks(trap, options, path, [&](QString& block) {
        // The set count is a signed 16-bit number; both lists always hold the same number.
        const qsizetype sets = qMin<qsizetype>(qMin(findTexts.size(), replaceTexts.size()), 32767);
        for (qsizetype i = 0; i < sets; ++i) {
            ReplaceAll(block, findTexts[i], replaceTexts[i]);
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
