#include "TextCodec.h"

#include <QtEndian>

#include "Cp1252.h"
#include "Failure.h"
#include "TextDecoder.h"

namespace textio {

namespace {

bool startsWith(QByteArrayView head, std::initializer_list<unsigned char> mark) {
    if (head.size() < static_cast<qsizetype>(mark.size())) {
        return false;
    }
    qsizetype i = 0;
    for (unsigned char byte : mark) {
        if (static_cast<unsigned char>(head[i++]) != byte) {
            return false;
        }
    }
    return true;
}

}  // namespace

TextMark unmarkedEncodingOf(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype at = 0;
    while (at < bytes.size() && p[at] < 0x80) {
        ++at;
    }
    bool broken = false;
    if (at == bytes.size() || validUtf8Prefix(bytes.sliced(at), broken) != bytes.size() - at) {
        return TextMark::None;
    }
    return TextMark::Utf8Unmarked;
}

TextMark markOf(QByteArrayView head, qint64 size) {
    if (size >= 4 && startsWith(head, {0xFF, 0xFE, 0x00, 0x00})) {
        return TextMark::Utf32Le;
    }
    if (size >= 4 && startsWith(head, {0x00, 0x00, 0xFE, 0xFF})) {
        return TextMark::Utf32Be;
    }
    if (size >= 3 && startsWith(head, {0xEF, 0xBB, 0xBF})) {
        return TextMark::Utf8;
    }
    if (size >= 2 && startsWith(head, {0xFF, 0xFE})) {
        return TextMark::Utf16Le;
    }
    if (size >= 2 && startsWith(head, {0xFE, 0xFF})) {
        return TextMark::Utf16Be;
    }
    return TextMark::None;
}

QByteArray markBytesOf(TextMark mark) {
    switch (mark) {
        case TextMark::None:
        case TextMark::Utf8Unmarked:
            return QByteArray();
        case TextMark::Utf8:
            return QByteArray("\xEF\xBB\xBF", 3);
        case TextMark::Utf16Le:
            return QByteArray("\xFF\xFE", 2);
        case TextMark::Utf16Be:
            return QByteArray("\xFE\xFF", 2);
        case TextMark::Utf32Le:
            return QByteArray("\xFF\xFE\x00\x00", 4);
        case TextMark::Utf32Be:
            return QByteArray("\x00\x00\xFE\xFF", 4);
    }
    return QByteArray();
}

bool isUnicodeMark(TextMark mark) {
    return mark == TextMark::Utf16Le || mark == TextMark::Utf16Be || mark == TextMark::Utf32Le ||
           mark == TextMark::Utf32Be;
}

QString encodingName(TextMark mark) {
    switch (mark) {
        case TextMark::None:
            return QStringLiteral("windows-1252");
        case TextMark::Utf8:
        case TextMark::Utf8Unmarked:
            return QStringLiteral("UTF-8");
        case TextMark::Utf16Le:
            return QStringLiteral("UTF-16 LE");
        case TextMark::Utf16Be:
            return QStringLiteral("UTF-16 BE");
        case TextMark::Utf32Le:
            return QStringLiteral("UTF-32 LE");
        case TextMark::Utf32Be:
            return QStringLiteral("UTF-32 BE");
    }
    return QString();
}

int fixedUnitBytes(TextMark mark) {
    if (mark == TextMark::None) {
        return 1;
    }
    return mark == TextMark::Utf16Le || mark == TextMark::Utf16Be ? 2 : 0;
}

QString decodeBody(QByteArrayView body, TextMark mark, const QString& path) {
    QString text;
    TextDecoder(mark, path).decode(body, text, true);
    return text;
}

void TextEncoder::encode(QStringView text, QByteArray& out) {
    if (mark_ == TextMark::Utf16Le || mark_ == TextMark::Utf16Be) {
        // UTF-16 holds every code unit, lone surrogates too, so nothing needs to wait.
        // An empty piece may have no data pointer at all, which memcpy must not get.
        if (text.isEmpty()) {
            return;
        }
        const qsizetype at = out.size();
        out.resize(at + text.size() * 2);
        if (mark_ == TextMark::Utf16Le) {
            qToLittleEndian<char16_t>(text.utf16(), text.size(), out.data() + at);
        } else {
            qToBigEndian<char16_t>(text.utf16(), text.size(), out.data() + at);
        }
        return;
    }
    if (pendingHigh_ != 0) {
        const char16_t high = pendingHigh_;
        pendingHigh_ = 0;
        if (text.isEmpty()) {
            pendingHigh_ = high;
            return;
        }
        if (!text.front().isLowSurrogate()) {
            cannotHold(high);
        }
        encodeCodePoint(QChar::surrogateToUcs4(high, text.front().unicode()), out);
        text = text.mid(1);
    }
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        pendingHigh_ = text.back().unicode();
        text.chop(1);
    }
    encodeRun(text, out);
}

void TextEncoder::finish(QByteArray&) {
    if (pendingHigh_ != 0) {
        const char16_t high = pendingHigh_;
        pendingHigh_ = 0;
        cannotHold(high);
    }
}

void TextEncoder::encodeRun(QStringView text, QByteArray& out) {
    const qsizetype at = out.size();
    if (mark_ == TextMark::None) {
        out.resize(at + text.size());
        const qsizetype bad = encodeCp1252(text, out.data() + at);
        if (bad >= 0) {
            out.resize(at);
            const char16_t unit = text[bad].unicode();
            if (QChar::isHighSurrogate(unit) && bad + 1 < text.size() &&
                text[bad + 1].isLowSurrogate()) {
                cannotHold(QChar::surrogateToUcs4(unit, text[bad + 1].unicode()));
            }
            cannotHold(unit);
        }
        return;
    }
    // At most 3 bytes a UTF-16 unit in UTF-8 (a pair makes 4), 4 in UTF-32: written in place.
    const bool utf8 = mark_ == TextMark::Utf8;
    out.resize(at + text.size() * (utf8 ? 3 : 4));
    char* p = out.data() + at;
    const char16_t* units = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = units[i];
        if (utf8 && unit < 0x80) {
            *p++ = static_cast<char>(unit);
            continue;
        }
        char32_t codePoint = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) {
            codePoint = QChar::surrogateToUcs4(unit, units[++i]);
        } else if (QChar::isSurrogate(unit)) {
            out.resize(at);
            cannotHold(unit);
        }
        p = putCodePoint(codePoint, p);
    }
    out.resize(p - out.constData());
}

char* TextEncoder::putCodePoint(char32_t codePoint, char* p) const {
    if (mark_ == TextMark::Utf8) {
        if (codePoint < 0x80) {
            *p++ = static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            *p++ = static_cast<char>(0xC0 | (codePoint >> 6));
            *p++ = static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            *p++ = static_cast<char>(0xE0 | (codePoint >> 12));
            *p++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            *p++ = static_cast<char>(0xF0 | (codePoint >> 18));
            *p++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (codePoint & 0x3F));
        }
        return p;
    }
    if (mark_ == TextMark::Utf32Be) {
        qToBigEndian<quint32>(codePoint, p);
    } else {
        qToLittleEndian<quint32>(codePoint, p);
    }
    return p + 4;
}

void TextEncoder::encodeCodePoint(char32_t codePoint, QByteArray& out) {
    if (isSurrogateValue(codePoint)) {
        cannotHold(codePoint);
    }
    if (mark_ == TextMark::None) {
        const int byte = codePoint <= 0xFFFF ? cp1252Byte(static_cast<char16_t>(codePoint)) : -1;
        if (byte < 0) {
            cannotHold(codePoint);
        }
        out.append(static_cast<char>(byte));
        return;
    }
    const qsizetype at = out.size();
    out.resize(at + 4);
    out.resize(putCodePoint(codePoint, out.data() + at) - out.constData());
}

void TextEncoder::cannotHold(char32_t codePoint) const {
    const QString code =
        QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    if (isSurrogateValue(codePoint)) {
        fail(
            QStringLiteral("The text holds a lone surrogate (%1), which %2 cannot hold; \"%3\" was "
                           "left as it was.")
                .arg(code, encodingName(mark_), path_));
    }
    const QString character = QString::fromUcs4(&codePoint, 1);
    fail(
        QStringLiteral("The text holds the character \"%1\" (%2), which %3 cannot hold; \"%4\" was "
                       "left as it was.")
            .arg(character, code, encodingName(mark_), path_));
}

}  // namespace textio
