/*
 * Works out a file's encoding and converts between its bytes and text, one plain step at a time.
 * For a whole file, the mark is tested first, then the validity of the bytes as UTF-8; the mark's
 * length is cut off and the rest goes to the decoder for that encoding. Encoding runs the other
 * way and adds no mark, so a caller who wants one puts markBytes() in front. Failure is an empty
 * optional, which differs from an empty text or empty bytes. The functions keep no state between
 * calls.
 */
#include "ReferenceCodec.h"

#include <array>
#include <cstdint>

namespace {

// windows-1252 at 0x80-0x9F; the five bytes the code page leaves open map to U+0081 and so on,
// so every byte has a character.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::uint8_t byteAt(const QByteArray& bytes, qsizetype i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

// The length test comes first so that byteAt stays in range; a file shorter than a mark does not
// have that mark.
bool startsWith(const QByteArray& bytes, std::initializer_list<std::uint8_t> prefix) {
    if (bytes.size() < static_cast<qsizetype>(prefix.size()))
        return false;
    qsizetype i = 0;
    for (std::uint8_t b : prefix)
        if (byteAt(bytes, i++) != b)
            return false;
    return true;
}

// Code points from 0x10000 up need a surrogate pair. U+1F600 leaves 0xF600 after the subtraction:
// the upper bits give 0xD83D, the lower ten 0xDE00. The callers have already refused surrogates
// and values above 0x10FFFF.
void appendCodePoint(QString& text, char32_t cp) {
    if (cp >= 0x10000) {
        text.append(QChar(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10))));
        text.append(QChar(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF))));
    } else {
        text.append(QChar(static_cast<char16_t>(cp)));
    }
}

bool isSurrogate(char32_t cp) {
    return cp >= 0xD800 && cp <= 0xDFFF;
}

// The lead byte fixes the number of continuation bytes, its own payload bits and the least value
// that needs this length. For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC. C0 and C1 could only
// start overlong forms and F5 upwards only values above 0x10FFFF, so they are refused with the
// stray continuation bytes.
std::optional<QString> decodeUtf8(const QByteArray& body) {
    QString text;
    qsizetype i = 0;
    while (i < body.size()) {
        const std::uint8_t lead = byteAt(body, i);
        int extra = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, cp = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2, cp = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, cp = lead & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        // i + extra is the index of the sequence's last byte and must lie inside the body before
        // the loop reads it.
        if (i + extra >= body.size())
            return std::nullopt;  // a sequence cut off by the end of the file
        for (int k = 1; k <= extra; ++k) {
            const std::uint8_t b = byteAt(body, i + k);
            if ((b & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Well-shaped sequences can still be invalid: E0 80 80 gives 0, below its least value
        // 0x800; ED A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
        if (cp < least || cp > 0x10FFFF || isSurrogate(cp))
            return std::nullopt;
        appendCodePoint(text, cp);
        i += 1 + extra;
    }
    return text;
}

// Only an odd byte count fails here. Units are not checked for pairing, so a lone surrogate passes
// through.
std::optional<QString> decodeUtf16(const QByteArray& body, bool bigEndian) {
    if (body.size() % 2 != 0)
        return std::nullopt;
    QString text;
    const qsizetype n = body.size() / 2;
    for (qsizetype k = 0; k < n; ++k) {
        const std::uint8_t a = byteAt(body, 2 * k), b = byteAt(body, 2 * k + 1);
        const char16_t unit = bigEndian ? char16_t((a << 8) | b) : char16_t((b << 8) | a);
        text.append(QChar(unit));
    }
    return text;
}

std::optional<QString> decodeUtf32(const QByteArray& body, bool bigEndian) {
    if (body.size() % 4 != 0)
        return std::nullopt;
    QString text;
    for (qsizetype k = 0; k < body.size(); k += 4) {
        char32_t cp = 0;
        for (int j = 0; j < 4; ++j) {
            // Bytes are taken from the most significant down, which for little-endian means from
            // the last to the first: 00 F6 01 00 is read as 00, 01, F6, 00 and gives 0x1F600.
            const std::uint8_t b = byteAt(body, k + (bigEndian ? j : 3 - j));
            cp = (cp << 8) | b;
        }
        if (cp > 0x10FFFF || isSurrogate(cp))
            return std::nullopt;
        appendCodePoint(text, cp);
    }
    return text;
}

// Cannot fail, since outside the table a byte's value is its code point.
QString decodeCp1252(const QByteArray& body) {
    QString text;
    text.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        const std::uint8_t b = byteAt(body, i);
        text.append(QChar(b >= 0x80 && b <= 0x9F ? cp1252High[b - 0x80] : char16_t(b)));
    }
    return text;
}

// The inverse of decodeCp1252. Characters that share their value with a byte go straight through;
// others are searched for in the table, where the index plus 0x80 is the byte, so U+0081 at index
// 1 becomes 0x81. U+0080 is not in the table and is refused, like any other character without a
// byte.
std::optional<QByteArray> encodeCp1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(char(u));
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32 && found < 0; ++k)
            if (cp1252High[k] == u)
                found = k;
        if (found < 0)
            return std::nullopt;
        bytes.append(char(0x80 + found));
    }
    return bytes;
}

// The text's code points, or nothing when it holds a lone surrogate.
std::optional<std::u32string> codePoints(const QString& text) {
    std::u32string out;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        // A proper pair uses up two units, hence the extra step of k. A high surrogate without its
        // partner, or a low one met on its own, falls to the next branch and fails the whole text.
        if (c.isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
            out.push_back(QChar::surrogateToUcs4(c, text[k + 1]));
            ++k;
        } else if (c.isSurrogate()) {
            return std::nullopt;
        } else {
            out.push_back(c.unicode());
        }
    }
    return out;
}

// Writes the low width bytes of value. 0x20AC at width 2 uses shifts 8 and 0 for big-endian,
// giving 20 AC, and 0 and 8 for little-endian, giving AC 20.
void appendUnit(QByteArray& bytes, std::uint32_t value, int width, bool bigEndian) {
    for (int j = 0; j < width; ++j) {
        const int shift = 8 * (bigEndian ? width - 1 - j : j);
        bytes.append(char((value >> shift) & 0xFF));
    }
}

}  // namespace

TextMark referenceMark(const QByteArray& bytes) {
    // This test must come before the one for FF FE, which is its prefix. It follows that a UTF-16
    // LE file whose first character is U+0000 counts as UTF-32 LE.
    if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}))
        return TextMark::Utf32Le;
    if (startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        return TextMark::Utf32Be;
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return TextMark::Utf8;
    if (startsWith(bytes, {0xFF, 0xFE}))
        return TextMark::Utf16Le;
    if (startsWith(bytes, {0xFE, 0xFF}))
        return TextMark::Utf16Be;
    return TextMark::None;
}

TextMark referenceEncoding(const QByteArray& file) {
    const TextMark mark = referenceMark(file);
    if (mark != TextMark::None)
        return mark;
    bool high = false;
    for (char c : file)
        high |= static_cast<std::uint8_t>(c) >= 0x80;
    // Pure ASCII reads the same in both encodings and is reported as None without a trial decode.
    // With a high byte, one invalid sequence anywhere makes the whole file windows-1252.
    return high && decodeUtf8(file) ? TextMark::Utf8Unmarked : TextMark::None;
}

QByteArray markBytes(TextMark mark) {
    switch (mark) {
        case TextMark::None:
        case TextMark::Utf8Unmarked:
            return {};
        case TextMark::Utf8:
            return QByteArray("\xEF\xBB\xBF");
        case TextMark::Utf16Le:
            return QByteArray("\xFF\xFE");
        case TextMark::Utf16Be:
            return QByteArray("\xFE\xFF");
        case TextMark::Utf32Le:
            // The length is given because the literal would otherwise end at its first zero byte,
            // leaving FF FE, the UTF-16 LE mark.
            return QByteArray("\xFF\xFE\x00\x00", 4);
        case TextMark::Utf32Be:
            return QByteArray("\x00\x00\xFE\xFF", 4);
    }
    return {};
}

const char* markName(TextMark mark) {
    switch (mark) {
        case TextMark::None:
            return "windows-1252";
        case TextMark::Utf8:
            return "UTF-8";
        case TextMark::Utf8Unmarked:
            return "UTF-8 without mark";
        case TextMark::Utf16Le:
            return "UTF-16 LE";
        case TextMark::Utf16Be:
            return "UTF-16 BE";
        case TextMark::Utf32Le:
            return "UTF-32 LE";
        case TextMark::Utf32Be:
            return "UTF-32 BE";
    }
    return "?";
}

bool isUnicodeMark(TextMark mark) {
    return mark != TextMark::None && mark != TextMark::Utf8 && mark != TextMark::Utf8Unmarked;
}

std::optional<QString> referenceDecode(const QByteArray& body, TextMark mark) {
    switch (mark) {
        case TextMark::None:
            return decodeCp1252(body);
        case TextMark::Utf8:
        case TextMark::Utf8Unmarked:
            return decodeUtf8(body);
        case TextMark::Utf16Le:
        case TextMark::Utf16Be:
            return decodeUtf16(body, mark == TextMark::Utf16Be);
        case TextMark::Utf32Le:
        case TextMark::Utf32Be:
            return decodeUtf32(body, mark == TextMark::Utf32Be);
    }
    return std::nullopt;
}

std::optional<QByteArray> referenceEncode(const QString& text, TextMark mark) {
    if (mark == TextMark::None)
        return encodeCp1252(text);
    // UTF-16 is handled before codePoints() is called, as that would refuse the lone surrogates
    // this encoding has to carry.
    if (mark == TextMark::Utf16Le || mark == TextMark::Utf16Be) {
        QByteArray bytes;
        for (QChar c : text)
            appendUnit(bytes, c.unicode(), 2, mark == TextMark::Utf16Be);
        return bytes;
    }
    const auto points = codePoints(text);
    if (!points)
        return std::nullopt;
    QByteArray bytes;
    const bool big = mark == TextMark::Utf16Be || mark == TextMark::Utf32Be;
    for (char32_t cp : *points) {
        switch (mark) {
            case TextMark::Utf8:
            case TextMark::Utf8Unmarked:
                // Each range takes the shortest form, as decodeUtf8 demands. U+20AC falls in the
                // third: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC.
                if (cp < 0x80) {
                    bytes.append(char(cp));
                } else if (cp < 0x800) {
                    bytes.append(char(0xC0 | (cp >> 6)));
                    bytes.append(char(0x80 | (cp & 0x3F)));
                } else if (cp < 0x10000) {
                    bytes.append(char(0xE0 | (cp >> 12)));
                    bytes.append(char(0x80 | ((cp >> 6) & 0x3F)));
                    bytes.append(char(0x80 | (cp & 0x3F)));
                } else {
                    bytes.append(char(0xF0 | (cp >> 18)));
                    bytes.append(char(0x80 | ((cp >> 12) & 0x3F)));
                    bytes.append(char(0x80 | ((cp >> 6) & 0x3F)));
                    bytes.append(char(0x80 | (cp & 0x3F)));
                }
                break;
            default:
                appendUnit(bytes, cp, 4, big);
                break;
        }
    }
    return bytes;
}

std::optional<QString> referenceDecodeFile(const QByteArray& file) {
    const TextMark mark = referenceEncoding(file);
    // Without a mark nothing is cut off, so unmarked UTF-8 is decoded from its first byte. An
    // empty file counts as windows-1252 and gives an empty text, not a failure.
    return referenceDecode(file.mid(markBytes(mark).size()), mark);
}
