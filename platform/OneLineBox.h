#pragma once

#include <QString>

class QLineEdit;

// One-line boxes never hold a line break: a typed, pasted, dropped or set text keeps what stands
// before its first CR or LF, as a one-line box keeps only the first line of a pasted text.

// The text up to its first CR or LF.
QString FirstLine(const QString& text);

// Makes the box cut every text it is given at its first line break, setText() included, before
// any of its change signals carries the text.
void MakeOneLine(QLineEdit& box);
