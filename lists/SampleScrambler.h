#pragma once

#include <QString>

// The scrambler of the sample snapshot: each character's windows-1252 code plus the code of the
// key letter at its place (the key repeats along the text), wrapping past 255 by losing 255.
// A character that windows-1252 cannot hold (a path may have any) is kept as it is, so every
// path comes back whole. Both directions let the window handle its events before each character.

// Eight lower-case letters, the same for both directions.
extern const QString ScrambleKey;

// The longest text the scrambler takes; a longer one is an overflow failure.
constexpr int MaxScrambleLength = 32766;

QString ScrambleText(const QString& text, const QString& key);
QString UnscrambleText(const QString& text, const QString& key);
