#include "ReplaceModel.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

// The line procedures: the field is the text before the first colon, the value all after it.
QString replaceInLine(const QString& line, bool inField, const QString& find,
                      const QString& replacement, bool& replaced) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return line;
    const QString field = line.left(colon);
    const QString value = line.mid(colon + 1);
    replaced |= !find.isEmpty() && (inField ? field : value).contains(find);
    if (inField)
        return modelReplaceAll(field, find, replacement) + QLatin1Char(':') + value;
    return field + QLatin1Char(':') + modelReplaceAll(value, find, replacement);
}

// One replacement of the whole text's chain; notes whether the find text occurred.
QString replaceStep(const QString& text, const QString& find, const QString& replacement,
                    bool& replaced) {
    replaced |= !find.isEmpty() && text.contains(find);
    return modelReplaceAll(text, find, replacement);
}

}  // namespace

QStringList modelLines(const QString& text) {
    // In every encoding a line ends at CR LF or a lone LF (a lone CR stays in its line), and a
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
    if (mark == TextMark::Utf8 || mark == TextMark::Utf8Unmarked || text.isEmpty())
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

ModelResult modelProcedure(Procedure procedure, const QString& text, const ReplaceTexts& texts) {
    ModelResult result;
    if (procedure == Procedure::FieldsOnly || procedure == Procedure::ValuesOnly) {
        for (const QString& line : modelLines(text))
            result.text += replaceInLine(line, procedure == Procedure::FieldsOnly, texts.find,
                                         texts.replacement, result.replaced) +
                           crlf;
        return result;
    }
    // The block procedures work on the whole text: a find text is found wherever it stands.
    const QStringList findLines = texts.find.split(crlf);
    const QStringList replaceLines =
        texts.replacement.isEmpty() ? QStringList() : texts.replacement.split(crlf);
    QString whole = text;
    if (procedure == Procedure::Sets) {
        for (qsizetype i = 0; i < texts.findTexts.size(); ++i)
            whole = replaceStep(whole, texts.findTexts[i], texts.replaceTexts[i], result.replaced);
    } else {
        for (qsizetype j = 0; j < findLines.size(); ++j) {
            if (texts.replacement.isEmpty())
                whole = replaceStep(whole, findLines[j], QString(), result.replaced);
            else if (j < replaceLines.size())
                whole = replaceStep(whole, findLines[j], replaceLines[j], result.replaced);
            else
                ++result.lookupFailures;
        }
    }
    result.text = whole;
    return result;
}
