#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include "TextFileAccess.h"

// The encodings a text file can have, chosen by its byte-order mark: decoding the bytes behind
// the mark, and encoding text back into the same encoding piece by piece.
namespace textio {

// The mark of a file of `size` bytes that begins with `head` (its first four bytes, fewer when
// it is shorter), by the table of the mark test: the first row that holds decides.
TextMark markOf(QByteArrayView head, qint64 size);
QByteArray markBytesOf(TextMark mark);  // empty for TextMark::None and Utf8Unmarked
// The encoding of a file without a mark: UTF-8 when its bytes are valid UTF-8 and hold at least
// one byte above 0x7F, else windows-1252 (pure ASCII included).
TextMark unmarkedEncodingOf(QByteArrayView bytes);
bool isUnicodeMark(TextMark mark);    // a UTF-16 or UTF-32 mark
QString encodingName(TextMark mark);  // "windows-1252", "UTF-8", "UTF-16 LE", ...

// Bytes per character for the encodings where that is fixed (1 windows-1252, 2 UTF-16), else 0.
int fixedUnitBytes(TextMark mark);

// The text of the bytes behind the mark. Bytes that are not valid in that encoding (broken
// UTF-8, an odd UTF-16 length, a UTF-32 length that is not a multiple of 4, UTF-32 values
// beyond U+10FFFF or in the surrogate range) are refused with a Failure naming the path, so a
// damaged file is never read as something it does not hold. Lone surrogates in UTF-16 are kept.
QString decodeBody(QByteArrayView body, TextMark mark, const QString& path);

// Encodes the pieces of one text in one encoding. A high surrogate that ends a piece waits for
// the next piece, so a pair split between two pieces is still written as one character.
class TextEncoder {
public:
    // UTF-8 with or without a mark encodes the same; the mark is the writer's to put in front.
    TextEncoder(TextMark mark, QString path)
        : mark_(mark == TextMark::Utf8Unmarked ? TextMark::Utf8 : mark), path_(std::move(path)) {}

    // Appends the bytes of text to out; throws Failure when the encoding cannot hold a character.
    void encode(QStringView text, QByteArray& out);
    // The end of the text: a high surrogate still waiting has no partner.
    void finish(QByteArray& out);

private:
    void encodeCodePoint(char32_t codePoint, QByteArray& out);
    char* putCodePoint(char32_t codePoint, char* p) const;  // UTF-8 or UTF-32, no surrogate
    void encodeRun(QStringView text, QByteArray& out);
    [[noreturn]] void cannotHold(char32_t codePoint) const;

    TextMark mark_;
    QString path_;
    char16_t pendingHigh_ = 0;
};

}  // namespace textio
