/*
 * Shapes raw fuzzer bytes into files and texts. A mode byte picks the mark and an optional run of
 * filler, which lets the data straddle a block boundary; the reference codec supplies the mark and
 * encodes the filler.
 */
#include "FuzzInput.h"

#include <algorithm>

#include "ReferenceCodec.h"
#include "TextFileAccess.h"

namespace {

TextMark markOfMode(int encoding) {
    switch (encoding) {
        case 1:
            return TextMark::Utf8;
        case 2:
            return TextMark::Utf16Le;
        case 3:
            return TextMark::Utf16Be;
        case 4:
            return TextMark::Utf32Le;
        case 5:
            return TextMark::Utf32Be;
        default:
            return TextMark::None;
    }
}

}  // namespace

QByteArray buildFile(std::uint8_t mode, const QByteArray& data) {
    const int encoding = mode & 7;
    if (encoding == 0 || encoding == 7)
        return data;
    const TextMark mark = markOfMode(encoding);
    QByteArray file = markBytes(mark);
    if (mode & 8) {
        // Mode 0x3A gives encoding 2 (UTF-16 LE), bit 3 set and 3 in the high bits: 65,533 fillers
        // leave room for three characters in the first block.
        const int fillerChars = BlockSize - (mode >> 4);
        file += referenceEncode(QString(fillerChars, QLatin1Char('A')), mark).value();
    }
    return file + data;
}

QString textFromBytes(const QByteArray& bytes, bool utf16Units) {
    if (!utf16Units)
        return QString::fromUtf8(bytes);
    QString text;
    // An odd last byte has no partner and is dropped.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<std::uint8_t>(bytes[i]);
        const auto hi = static_cast<std::uint8_t>(bytes[i + 1]);
        text.append(QChar(static_cast<char16_t>(lo | (hi << 8))));
    }
    return text;
}

QByteArray InputReader::take(std::size_t n) {
    // Capping n by what is left keeps pos_ at or below size_, so this subtraction cannot wrap.
    n = std::min(n, size_ - pos_);
    QByteArray piece(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(n));
    pos_ += n;
    return piece;
}
