#include "SampleScrambler.h"

#include <array>

#include "Events.h"
#include "Failure.h"

const QString ScrambleKey = QStringLiteral("vornekla");

namespace {

// The characters of windows-1252's bytes 0x80 to 0x9F; the five bytes the code page leaves open
// stand for U+0081, U+008D, U+008F, U+0090 and U+009D, so every byte from 1 to 255 has one.
constexpr std::array<char16_t, 32> HighCodes = {
    u'\u20ac', u'\u0081', u'\u201a', u'\u0192', u'\u201e', u'\u2026', u'\u2020', u'\u2021',
    u'\u02c6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008d', u'\u017d', u'\u008f',
    u'\u0090', u'\u2018', u'\u2019', u'\u201c', u'\u201d', u'\u2022', u'\u2013', u'\u2014',
    u'\u02dc', u'\u2122', u'\u0161', u'\u203a', u'\u0153', u'\u009d', u'\u017e', u'\u0178'};

// The code from 1 to 255 of a character, or 0 when windows-1252 has no such code for it.
int codeOf(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 1 && u < 0x80) || (u >= 0xA0 && u <= 0xFF)) {
        return u;
    }
    for (int i = 0; i < int(HighCodes.size()); ++i) {
        if (HighCodes[i] == u) {
            return 0x80 + i;
        }
    }
    return 0;
}

QChar characterOf(int code) {
    return QChar(code >= 0x80 && code <= 0x9F ? HighCodes[code - 0x80] : char16_t(code));
}

// Both directions: shift is +1 to scramble, -1 to unscramble.
QString shiftText(const QString& text, const QString& key, int shift) {
    if (text.size() > MaxScrambleLength) {
        fail(QStringLiteral("Overflow"));
    }
    if (key.isEmpty()) {
        fail(QStringLiteral("The scramble key is empty"));
    }
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // Its answer does not matter here: the text is finished either way, and the callers
        // test for the program's closing before they use it.
        DoEvents();
        const int a = codeOf(text[i]);
        if (a == 0) {
            result.append(text[i]);
            continue;
        }
        const int b = codeOf(key[i % key.size()]);
        int s = a + shift * b;
        if (s > 255) {
            s -= 255;
        } else if (s < 1) {
            s += 255;
        }
        result.append(characterOf(s));
    }
    return result;
}

}  // namespace

QString ScrambleText(const QString& text, const QString& key) {
    return shiftText(text, key, +1);
}

QString UnscrambleText(const QString& text, const QString& key) {
    return shiftText(text, key, -1);
}
