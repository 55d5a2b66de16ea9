#pragma once

#include <QByteArrayView>
#include <QString>

#include "TextFileAccess.h"

// Decoding the bytes behind a file's mark in pieces: every piece of bytes gives the text of the
// whole characters it holds, and the bytes of a character cut off at its end wait for the next
// piece, so the pieces' texts joined are the text of the bytes joined.
namespace textio {

// Strict UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF): the length of the
// longest start of `bytes` made of whole valid sequences; `broken` tells whether what follows it
// is not valid (rather than a sequence cut off by the end of the bytes).
qsizetype validUtf8Prefix(QByteArrayView bytes, bool& broken);

// A code point in U+D800..U+DFFF, which no UTF-8 or UTF-32 text may hold.
inline bool isSurrogateValue(char32_t value) {
    return value >= 0xD800 && value <= 0xDFFF;
}

class TextDecoder {
public:
    TextDecoder(TextMark encoding, QString path);

    // Appends the text of the whole characters at the start of `bytes` to out and returns the
    // number of bytes used; with atEnd the bytes are the last ones and must all be used. Bytes
    // that are not valid in the encoding are refused with a Failure naming the path. A UTF-16
    // high surrogate at the end waits for its partner unless atEnd; lone surrogates are kept.
    qsizetype decode(QByteArrayView bytes, QString& out, bool atEnd);

private:
    [[noreturn]] void refuse(const QString& why) const;

    TextMark encoding_;
    QString path_;
    qint64 used_ = 0;  // bytes decoded before, for the offset in a message
};

}  // namespace textio
