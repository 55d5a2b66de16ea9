#include "TextDecoder.h"

#include <QStringDecoder>
#include <QtEndian>
#include <cstring>

#include "Cp1252.h"
#include "Failure.h"
#include "TextCodec.h"

namespace textio {

namespace {

// The bytes of a sequence that begins with `lead`, and the range of its second byte; 0 when no
// sequence begins with it.
int sequenceLength(unsigned char lead, unsigned char& low, unsigned char& high) {
    low = 0x80;
    high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
        return 4;
    }
    return 0;
}

}  // namespace

qsizetype validUtf8Prefix(QByteArrayView bytes, bool& broken) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    broken = false;
    qsizetype i = 0;
    while (i < n) {
        // Text is mostly ASCII: eight bytes at a time while none of them is above 0x7F.
        while (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL) {
                break;
            }
            i += 8;
        }
        if (i >= n) {
            break;
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        unsigned char low, high;
        const int length = sequenceLength(p[i], low, high);
        if (length == 0) {
            broken = true;
            return i;
        }
        for (int k = 1; k < length; ++k) {
            if (i + k >= n) {
                return i;  // cut off by the end of the bytes
            }
            const unsigned char byte = p[i + k];
            if (k == 1 ? (byte < low || byte > high) : (byte & 0xC0) != 0x80) {
                broken = true;
                return i;
            }
        }
        i += length;
    }
    return n;
}

TextDecoder::TextDecoder(TextMark encoding, QString path)
    : encoding_(encoding), path_(std::move(path)) {}

void TextDecoder::refuse(const QString& why) const {
    fail(QStringLiteral("The file \"%1\" is marked as %2 but %3; it was left as it was.")
             .arg(path_, encodingName(encoding_), why));
}

qsizetype TextDecoder::decode(QByteArrayView bytes, QString& out, bool atEnd) {
    const qsizetype at = out.size();
    qsizetype used = 0;
    switch (encoding_) {
        case TextMark::None:
            used = bytes.size();
            out.resize(at + used);
            decodeCp1252(bytes.data(), used, out.data() + at);
            break;
        case TextMark::Utf8:
        case TextMark::Utf8Unmarked: {
            bool broken = false;
            used = validUtf8Prefix(bytes, broken);
            if (broken || (atEnd && used < bytes.size())) {
                refuse(QStringLiteral("holds bytes that are not valid UTF-8"));
            }
            if (used == 0) {
                break;
            }
            // Only the file's own mark was taken off; a second one is text and stays.
            QStringDecoder decoder(
                QStringConverter::Utf8,
                QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
            out.resize(at + used);
            QChar* end = decoder.appendToBuffer(out.data() + at, bytes.first(used));
            out.resize(end - out.constData());
            break;
        }
        case TextMark::Utf16Le:
        case TextMark::Utf16Be: {
            if (atEnd && bytes.size() % 2 != 0) {
                refuse(QStringLiteral("holds an odd number of bytes, which is not valid %1")
                           .arg(encodingName(encoding_)));
            }
            qsizetype units = bytes.size() / 2;
            const bool big = encoding_ == TextMark::Utf16Be;
            if (!atEnd && units > 0) {
                const char16_t last =
                    big ? qFromBigEndian<char16_t>(bytes.data() + 2 * units - 2)
                        : qFromLittleEndian<char16_t>(bytes.data() + 2 * units - 2);
                if (QChar::isHighSurrogate(last)) {
                    --units;  // its partner may begin the next bytes
                }
            }
            out.resize(at + units);
            if (big) {
                qFromBigEndian<char16_t>(bytes.data(), units, out.data() + at);
            } else {
                qFromLittleEndian<char16_t>(bytes.data(), units, out.data() + at);
            }
            used = 2 * units;
            break;
        }
        case TextMark::Utf32Le:
        case TextMark::Utf32Be: {
            if (atEnd && bytes.size() % 4 != 0) {
                refuse(QStringLiteral("its length is not a multiple of 4 bytes, which is not "
                                      "valid %1")
                           .arg(encodingName(encoding_)));
            }
            used = bytes.size() / 4 * 4;
            out.reserve(at + used / 2);
            for (qsizetype k = 0; k < used; k += 4) {
                const char32_t value = encoding_ == TextMark::Utf32Be
                                           ? qFromBigEndian<quint32>(bytes.data() + k)
                                           : qFromLittleEndian<quint32>(bytes.data() + k);
                if (value > 0x10FFFF || isSurrogateValue(value)) {
                    refuse(QStringLiteral("holds a value that is not a character at byte %1 of its "
                                          "text, which is not valid %2")
                               .arg(used_ + k)
                               .arg(encodingName(encoding_)));
                }
                if (value >= 0x10000) {
                    out.append(QChar(QChar::highSurrogate(value)));
                    out.append(QChar(QChar::lowSurrogate(value)));
                } else {
                    out.append(QChar(static_cast<char16_t>(value)));
                }
            }
            break;
        }
    }
    used_ += used;
    return used;
}

}  // namespace textio
