#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <initializer_list>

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
