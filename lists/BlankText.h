#pragma once

#include <QString>

// True when the text is empty or holds nothing but spaces (tabs count as text): the rule by which
// list files and the "Load Sets" dialog pass over a line or a path.
inline bool HoldsOnlySpaces(const QString& text) {
    for (const QChar c : text) {
        if (c != QLatin1Char(' ')) {
            return false;
        }
    }
    return true;
}
