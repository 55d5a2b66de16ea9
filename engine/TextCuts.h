#pragma once

#include <QString>
#include <QStringView>

#include "TextFileAccess.h"

// Where the loaders cut a text into lines and blocks (the replace procedures cut their pieces in
// StreamReplace.h by the same line rule). Each visitor returns false to stop.

// Lines, in every encoding: a line ends at CR LF or at a lone LF, a lone CR stays in its line, a
// line end at the very end opens no further line, and an empty text is one empty line.
template <class Visit>
void forEachLine(QStringView text, Visit&& visit) {
    qsizetype start = 0;
    if (text.isEmpty()) {
        visit(QStringView());
        return;
    }
    while (start < text.size()) {
        const qsizetype lf = text.indexOf(u'\n', start);
        if (lf < 0) {
            visit(text.sliced(start));
            return;
        }
        const qsizetype end = lf > start && text[lf - 1] == u'\r' ? lf - 1 : lf;
        if (!visit(text.sliced(start, end - start))) {
            return;
        }
        start = lf + 1;
    }
}

// Blocks: BlockSize UTF-16 code units each, the last one shorter, wherever the count ends; an
// empty text is one empty block.
template <class Visit>
void forEachBlock(QStringView text, Visit&& visit) {
    if (text.size() <= BlockSize) {
        visit(text);
        return;
    }
    for (qsizetype at = 0; at < text.size(); at += BlockSize) {
        if (!visit(text.sliced(at, qMin<qsizetype>(BlockSize, text.size() - at)))) {
            return;
        }
    }
}
