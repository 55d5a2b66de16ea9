#include "TextFileAccess.h"

#include <cstring>

#include "Cp1252.h"
#include "FileBytes.h"
#include "TextCodec.h"

using textio::decodeBody;
using textio::markBytesOf;

namespace {

struct MarkedBytes {
    QByteArray bytes;
    TextMark mark = TextMark::None;
    QByteArrayView body() const { return QByteArrayView(bytes).sliced(markBytesOf(mark).size()); }
};

// The loaders' one read: the mark test and the content come from the same bytes. A file that
// cannot be read leaves FileIsUnicode and the mark as they were; FileIsUtf8 is cleared first.
MarkedBytes readAndTestMark(const QString& path) {
    EncodingState& state = encodingState();
    state.FileIsUtf8 = false;
    MarkedBytes file{textio::readRegularFile(path)};
    file.mark = textio::markOf(
        QByteArrayView(file.bytes).first(qMin<qsizetype>(file.bytes.size(), 4)), file.bytes.size());
    state.mark = file.mark;
    state.FileIsUtf8 = file.mark == TextMark::Utf8;
    state.FileIsUnicode = textio::isUnicodeMark(file.mark);
    return file;
}

// The format of the line and block readers: the file's own Unicode encoding, or windows-1252.
TextMark readerFormat() {
    const EncodingState& state = encodingState();
    if (!state.FileIsUnicode) {
        return TextMark::None;
    }
    return textio::isUnicodeMark(state.mark) ? state.mark : TextMark::Utf16Le;
}

// The bytes behind a leading mark of `format`, when the file begins with one.
QByteArrayView withoutMark(const QByteArray& bytes, TextMark format) {
    const QByteArray mark = markBytesOf(format);
    return bytes.startsWith(mark) ? QByteArrayView(bytes).sliced(mark.size())
                                  : QByteArrayView(bytes);
}

// The line reader's rule: a line ends at CR LF or at a lone LF; a lone CR stays in its line; a
// line end at the very end opens no further line; an empty text is one empty line.
QStringList readerLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lf = text.indexOf(QLatin1Char('\n'), start);
        if (lf < 0) {
            lines.append(text.sliced(start).toString());
            break;
        }
        const qsizetype end = lf > start && text[lf - 1] == QLatin1Char('\r') ? lf - 1 : lf;
        lines.append(text.sliced(start, end - start).toString());
        start = lf + 1;
    }
    if (lines.isEmpty()) {
        lines.append(QString());
    }
    return lines;
}

// The same rule straight from windows-1252 bytes, so the whole text is never held twice.
QStringList readerLinesCp1252(QByteArrayView body) {
    QStringList lines;
    const char* data = body.data();
    qsizetype start = 0;
    while (start < body.size()) {
        const void* found =
            std::memchr(data + start, '\n', static_cast<size_t>(body.size() - start));
        const qsizetype lf = found ? static_cast<const char*>(found) - data : body.size();
        const qsizetype end = found && lf > start && data[lf - 1] == '\r' ? lf - 1 : lf;
        lines.append(textio::decodeCp1252(data + start, end - start));
        start = lf + 1;
    }
    if (lines.isEmpty()) {
        lines.append(QString());
    }
    return lines;
}

QStringList linesOf(QByteArrayView body, TextMark format, const QString& path) {
    if (format == TextMark::None) {
        return readerLinesCp1252(body);
    }
    return readerLines(decodeBody(body, format, path));
}

QStringList blocksOf(QByteArrayView body, TextMark format, const QString& path) {
    QStringList blocks;
    const int unitBytes = textio::fixedUnitBytes(format);
    if (unitBytes > 0) {
        // Fixed-width encodings: each block decodes from its own bytes.
        const qsizetype step = qsizetype(BlockSize) * unitBytes;
        for (qsizetype at = 0; at < body.size(); at += step) {
            blocks.append(decodeBody(body.sliced(at, qMin(step, body.size() - at)), format, path));
        }
    } else {
        const QString text = decodeBody(body, format, path);
        for (qsizetype at = 0; at < text.size(); at += BlockSize) {
            blocks.append(text.sliced(at, qMin<qsizetype>(BlockSize, text.size() - at)));
        }
    }
    if (blocks.isEmpty()) {
        blocks.append(QString());
    }
    return blocks;
}

}  // namespace

EncodingState& encodingState() {
    static EncodingState state;
    return state;
}

bool IsUnicodeFile(const QString& path) {
    EncodingState& state = encodingState();
    state.FileIsUtf8 = false;
    const textio::FileHead head = textio::readFileHead(path, 4);
    state.mark = textio::markOf(head.bytes, head.size);
    state.FileIsUtf8 = state.mark == TextMark::Utf8;
    return textio::isUnicodeMark(state.mark);
}

QStringList LoadFileLines(const QString& path) {
    const MarkedBytes file = readAndTestMark(path);
    if (file.mark == TextMark::Utf8) {
        return SplitLines(decodeBody(file.body(), TextMark::Utf8, path));
    }
    return linesOf(file.body(), file.mark, path);
}

void LoadFileBlocks(const QString& path, QStringList& blocks) {
    const MarkedBytes file = readAndTestMark(path);
    if (file.mark == TextMark::Utf8) {
        blocks = QStringList{decodeBody(file.body(), TextMark::Utf8, path)};
        return;
    }
    blocks = blocksOf(file.body(), file.mark, path);
}

QStringList ReadFileLines(const QString& path) {
    const TextMark format = readerFormat();
    const QByteArray bytes = textio::readRegularFile(path);
    return linesOf(withoutMark(bytes, format), format, path);
}

QStringList ReadFileLinesUtf8(const QString& path) {
    return SplitLines(ReadFileUtf8(path));
}

QStringList ReadFileBlocks(const QString& path) {
    const TextMark format = readerFormat();
    const QByteArray bytes = textio::readRegularFile(path);
    return blocksOf(withoutMark(bytes, format), format, path);
}

QString ReadFileUtf8(const QString& path) {
    const QByteArray bytes = textio::readRegularFile(path);
    return decodeBody(withoutMark(bytes, TextMark::Utf8), TextMark::Utf8, path);
}

QStringList SplitLines(const QString& text) {
    return text.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts, Qt::CaseSensitive);
}
