#pragma once

#include <QString>
#include <QStringList>

#include "TextFileAccess.h"

// A plain model of what the loaders deliver and what the four replace procedures make of a
// file's text, kept apart from the engine so that the fuzz targets can compare against it.

// The loaders' pieces of a decoded text.
QStringList modelLines(const QString& text);
QStringList modelBlocks(const QString& text, TextMark mark);

// Every occurrence of find replaced left to right, no overlap; an empty find changes nothing.
QString modelReplaceAll(const QString& text, const QString& find, const QString& replacement);

enum class Procedure { Whole, Sets, FieldsOnly, ValuesOnly };
const char* procedureName(Procedure procedure);

struct ModelResult {
    QString text;            // the whole output text, all pieces joined
    int lookupFailures = 0;  // find lines without a replacement line, once per file each
    bool replaced = false;   // whether any replacement took place; if not, the file keeps its bytes
};

// The texts of a procedure: the pair for three of them, the set lists for Procedure::Sets.
struct ReplaceTexts {
    QString find;
    QString replacement;
    QStringList findTexts;
    QStringList replaceTexts;
};

ModelResult modelProcedure(Procedure procedure, const QString& text, const ReplaceTexts& texts);
