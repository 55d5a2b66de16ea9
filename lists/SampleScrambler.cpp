#include "SampleScrambler.h"

#include "Cp1252.h"
#include "Events.h"
#include "Failure.h"

const QString ScrambleKey = QStringLiteral("vornekla");

namespace {

// The code from 1 to 255 of a character, or 0 when windows-1252 has no such code for it.
int codeOf(QChar c) {
    const int code = textio::cp1252Byte(c.unicode());
    return code < 0 ? 0 : code;
}

QChar characterOf(int code) {
    const char byte = static_cast<char>(code);
    QChar c;
    textio::decodeCp1252(&byte, 1, &c);
    return c;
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
