#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <initializer_list>

#include "Failure.h"
#include "TextFileAccess.h"

// Bytes written out one by one, for marks and broken sequences.
inline QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) {
        out.append(static_cast<char>(v));
    }
    return out;
}

// Every entry of a folder, hidden ones too: what a replace leaves behind.
inline QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The encoding state as a loader left it, compared in one go.
inline bool stateIs(bool utf8, bool unicode, TextMark mark) {
    const EncodingState& s = encodingState();
    return s.FileIsUtf8 == utf8 && s.FileIsUnicode == unicode && s.mark == mark;
}

// Puts the encoding state back to its start value, so each test begins from the same state.
inline void resetEncodingState() {
    encodingState() = EncodingState{};
}

// Every encoding a file can have: windows-1252, UTF-8 without and with a mark, UTF-16 and UTF-32.
inline constexpr TextMark everyEncoding[] = {
    TextMark::None,    TextMark::Utf8Unmarked, TextMark::Utf8,   TextMark::Utf16Le,
    TextMark::Utf16Be, TextMark::Utf32Le,      TextMark::Utf32Be};

// A text as the bytes of a file in that encoding, mark included, by Qt's own encoders. Texts for
// windows-1252 hold Latin-1 characters only; texts for UTF-8 without a mark hold one above 0x7F.
inline QByteArray fileIn(TextMark mark, const QString& text) {
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    switch (mark) {
        case TextMark::None:
            return text.toLatin1();
        case TextMark::Utf8Unmarked:
            return text.toUtf8();
        case TextMark::Utf8:
            break;
        case TextMark::Utf16Le:
            encoding = QStringConverter::Utf16LE;
            break;
        case TextMark::Utf16Be:
            encoding = QStringConverter::Utf16BE;
            break;
        case TextMark::Utf32Le:
            encoding = QStringConverter::Utf32LE;
            break;
        case TextMark::Utf32Be:
            encoding = QStringConverter::Utf32BE;
            break;
    }
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

inline const char* encodingLabel(TextMark mark) {
    const char* labels[] = {"windows-1252", "UTF-8 with mark", "UTF-16 LE",         "UTF-16 BE",
                            "UTF-32 LE",    "UTF-32 BE",       "UTF-8 without mark"};
    return labels[static_cast<int>(mark)];
}

// The failure a call threw, or an empty description when it threw none.
template <class Call>
QString failureOf(Call&& call) {
    try {
        call();
    } catch (const Failure& failure) {
        return failure.description;
    }
    return QString();
}
