#include "ReplaceModel.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

// The line procedures: the field is the text before the first colon, the value all after it.
QString replaceInLine(const QString& line, bool inField, const QString& find,
                      const QString& replacement) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return line;
    const QString field = line.left(colon);
    const QString value = line.mid(colon + 1);
    if (inField)
        return modelReplaceAll(field, find, replacement) + QLatin1Char(':') + value;
    return field + QLatin1Char(':') + modelReplaceAll(value, find, replacement);
}

}  // namespace

QStringList modelLines(const QString& text, TextMark mark) {
    // The UTF-8 reader cuts at CR LF alone and keeps the empty line behind a final one.
    if (mark == TextMark::Utf8)
        return text.split(crlf);
    // The line reader ends a line at CR LF or a lone LF (a lone CR stays in its line), and a
    // line end at the very end opens no further line.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].endsWith(QLatin1Char('\r')))
            lines[i].chop(1);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList modelBlocks(const QString& text, TextMark mark) {
    if (mark == TextMark::Utf8 || text.isEmpty())
        return {text};
    QStringList blocks;
    for (qsizetype at = 0; at < text.size(); at += BlockSize)
        blocks.append(text.mid(at, BlockSize));
    return blocks;
}

QString modelReplaceAll(const QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty())
        return text;
    QString out;
    qsizetype at = 0;
    for (qsizetype hit; (hit = text.indexOf(find, at, Qt::CaseSensitive)) >= 0;
         at = hit + find.size())
        out += text.mid(at, hit - at) + replacement;
    return out + text.mid(at);
}

const char* procedureName(Procedure procedure) {
    switch (procedure) {
        case Procedure::Whole:
            return "ReplaceTextInFile";
        case Procedure::Sets:
            return "ReplaceTextInFileCombo";
        case Procedure::FieldsOnly:
            return "ReplaceTextInFileFieldOnly";
        case Procedure::ValuesOnly:
            return "ReplaceTextInFileDataOnly";
    }
    return "?";
}

ModelResult modelProcedure(Procedure procedure, const QString& text, TextMark mark,
                           const ReplaceTexts& texts) {
    ModelResult result;
    if (procedure == Procedure::FieldsOnly || procedure == Procedure::ValuesOnly) {
        for (const QString& line : modelLines(text, mark))
            result.text += replaceInLine(line, procedure == Procedure::FieldsOnly, texts.find,
                                         texts.replacement) +
                           crlf;
        return result;
    }
    const QStringList findLines = texts.find.split(crlf);
    const QStringList replaceLines =
        texts.replacement.isEmpty() ? QStringList() : texts.replacement.split(crlf);
    for (QString block : modelBlocks(text, mark)) {
        if (procedure == Procedure::Sets) {
            for (qsizetype i = 0; i < texts.findTexts.size(); ++i)
                block = modelReplaceAll(block, texts.findTexts[i], texts.replaceTexts[i]);
        } else {
            for (qsizetype j = 0; j < findLines.size(); ++j) {
                if (texts.replacement.isEmpty())
                    block = modelReplaceAll(block, findLines[j], QString());
                else if (j < replaceLines.size())
                    block = modelReplaceAll(block, findLines[j], replaceLines[j]);
                else
                    ++result.lookupFailures;
            }
        }
        result.text += block;
    }
    return result;
}
