#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "TextFileAccess.h"

// An encoder and decoder of our own for every encoding a file can have, written apart from the
// engine so that the fuzz targets can tell what a file's text is and what its bytes must be.
// Strict: a byte sequence that is not well-formed in its encoding decodes to nothing, and a
// text that the encoding cannot hold (a character outside windows-1252, a lone surrogate in
// UTF-8 or UTF-32) encodes to nothing. UTF-16 alone takes its code units as they are, lone
// surrogates included, so such a file comes back as it was.

// The mark of the first bytes, by the mark test's table (first row that holds wins).
TextMark referenceMark(const QByteArray& bytes);
// The encoding of a whole file: its mark, or without one UTF-8 (Utf8Unmarked) when the bytes are
// valid UTF-8 holding a byte above 0x7F, else windows-1252.
TextMark referenceEncoding(const QByteArray& file);
QByteArray markBytes(TextMark mark);  // empty for TextMark::None and Utf8Unmarked
const char* markName(TextMark mark);
bool isUnicodeMark(TextMark mark);  // a UTF-16 or UTF-32 mark

// The body is the file without its mark; TextMark::None is windows-1252.
std::optional<QString> referenceDecode(const QByteArray& body, TextMark mark);
std::optional<QByteArray> referenceEncode(const QString& text, TextMark mark);

// A whole file: the mark, then the decoded body, in the file's encoding.
std::optional<QString> referenceDecodeFile(const QByteArray& file);
