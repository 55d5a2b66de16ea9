#include "TextFileAccess.h"

#include "FileBytes.h"
#include "TextCodec.h"
#include "TextCuts.h"
#include "TextSource.h"

namespace {

bool isUtf8(TextMark mark) {
    return mark == TextMark::Utf8 || mark == TextMark::Utf8Unmarked;
}

// The format of the line and block readers: the file's own Unicode encoding, or for a file read
// in the ANSI format windows-1252, unless its bytes are UTF-8 without a mark.
TextMark readerFormat(const QByteArray& bytes) {
    const EncodingState& state = encodingState();
    if (!state.FileIsUnicode) {
        return textio::unmarkedEncodingOf(bytes);
    }
    return textio::isUnicodeMark(state.mark) ? state.mark : TextMark::Utf16Le;
}

// The text behind a leading mark of `format`, when the file begins with one.
QString decodeWithoutMark(const QByteArray& bytes, TextMark format, const QString& path) {
    const QByteArray mark = textio::markBytesOf(format);
    const QByteArrayView body =
        bytes.startsWith(mark) ? QByteArrayView(bytes).sliced(mark.size()) : QByteArrayView(bytes);
    return textio::decodeBody(body, format, path);
}

QStringList linesOf(const QString& text) {
    QStringList lines;
    forEachLine(text, [&](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    return lines;
}

QStringList blocksOf(const QString& text, bool oneBlock) {
    if (oneBlock || text.size() <= BlockSize) {
        return QStringList{text};  // shares the text, no copy
    }
    QStringList blocks;
    forEachBlock(text, [&](QStringView block) {
        blocks.append(block.toString());
        return true;
    });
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

QString LoadFileText(const QString& path) {
    TextSource source(path);
    QString text;
    QString piece;
    while (source.next(piece)) {
        text.append(piece);
    }
    return text;
}

QStringList LoadFileLines(const QString& path) {
    return linesOf(LoadFileText(path));
}

void LoadFileBlocks(const QString& path, QStringList& blocks) {
    const QString text = LoadFileText(path);
    blocks = blocksOf(text, isUtf8(encodingState().mark));
}

QStringList ReadFileLines(const QString& path) {
    const QByteArray bytes = textio::readRegularFile(path);
    return linesOf(decodeWithoutMark(bytes, readerFormat(bytes), path));
}

QStringList ReadFileLinesUtf8(const QString& path) {
    return linesOf(ReadFileUtf8(path));
}

QStringList ReadFileBlocks(const QString& path) {
    const QByteArray bytes = textio::readRegularFile(path);
    const TextMark format = readerFormat(bytes);
    return blocksOf(decodeWithoutMark(bytes, format, path), isUtf8(format));
}

QString ReadFileUtf8(const QString& path) {
    return decodeWithoutMark(textio::readRegularFile(path), TextMark::Utf8, path);
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype pair; (pair = text.indexOf(u"\r\n", start)) >= 0; start = pair + 2) {
        lines.append(text.sliced(start, pair - start));
    }
    lines.append(text.sliced(start));
    return lines;
}
