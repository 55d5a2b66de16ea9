#pragma once

#include <QString>
#include <QStringView>

// windows-1252, the code page of files without a byte-order mark. Bytes 0x80-0x9F follow the
// standard table; the five bytes it leaves open (0x81 0x8D 0x8F 0x90 0x9D) stand for the control
// characters of the same number, so every byte decodes and encodes back to itself.
namespace textio {

// Decodes n bytes into out[0..n): one character per byte.
void decodeCp1252(const char* bytes, qsizetype n, QChar* out);
QString decodeCp1252(const char* bytes, qsizetype n);

// Encodes text into out[0..text.size()); returns the index of the first character the code page
// cannot hold (out is then partly written), or -1 when every character was written.
qsizetype encodeCp1252(QStringView text, char* out);

// The byte of one character, or -1 when windows-1252 has none for it.
int cp1252Byte(char16_t unit);

}  // namespace textio
