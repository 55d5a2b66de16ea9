#include "TextFileAccess.h"

#include "FileBytes.h"
#include "TextCodec.h"
#include "TextCuts.h"

namespace {

// The mark test, done on the first bytes of the file as read. A file that cannot be read leaves
// FileIsUnicode and the mark as they were; FileIsUtf8 is cleared before the file is opened.
QByteArray readAndTestMark(const QString& path) {
    EncodingState& state = encodingState();
    state.FileIsUtf8 = false;
    QByteArray bytes = textio::readRegularFile(path);
    state.mark =
        textio::markOf(QByteArrayView(bytes).first(qMin<qsizetype>(bytes.size(), 4)), bytes.size());
    state.FileIsUtf8 = state.mark == TextMark::Utf8;
    state.FileIsUnicode = textio::isUnicodeMark(state.mark);
    return bytes;
}

// The format of the line and block readers: the file's own Unicode encoding, or windows-1252.
TextMark readerFormat() {
    const EncodingState& state = encodingState();
    if (!state.FileIsUnicode) {
        return TextMark::None;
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

QStringList linesOf(const QString& text, bool utf8) {
    QStringList lines;
    forEachLine(text, utf8, [&](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    return lines;
}

QStringList blocksOf(const QString& text, bool utf8) {
    if (utf8 || text.size() <= BlockSize) {
        return QStringList{text};  // shares the text, no copy
    }
    QStringList blocks;
    forEachBlock(text, utf8, [&](QStringView block) {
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
    const QByteArray bytes = readAndTestMark(path);
    const TextMark mark = encodingState().mark;
    return textio::decodeBody(QByteArrayView(bytes).sliced(textio::markBytesOf(mark).size()), mark,
                              path);
}

QStringList LoadFileLines(const QString& path) {
    const QString text = LoadFileText(path);
    return linesOf(text, encodingState().FileIsUtf8);
}

void LoadFileBlocks(const QString& path, QStringList& blocks) {
    const QString text = LoadFileText(path);
    blocks = blocksOf(text, encodingState().FileIsUtf8);
}

QStringList ReadFileLines(const QString& path) {
    const TextMark format = readerFormat();
    return linesOf(decodeWithoutMark(textio::readRegularFile(path), format, path), false);
}

QStringList ReadFileLinesUtf8(const QString& path) {
    return SplitLines(ReadFileUtf8(path));
}

QStringList ReadFileBlocks(const QString& path) {
    const TextMark format = readerFormat();
    return blocksOf(decodeWithoutMark(textio::readRegularFile(path), format, path), false);
}

QString ReadFileUtf8(const QString& path) {
    return decodeWithoutMark(textio::readRegularFile(path), TextMark::Utf8, path);
}

QStringList SplitLines(const QString& text) {
    return linesOf(text, true);
}
