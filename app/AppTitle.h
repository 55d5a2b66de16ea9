#pragma once

#include <QString>

// The short title of the program, the caption of every box that names no other.

// The text with whole words dropped from its end, at least one, until at most maxLength
// characters remain. A text without a blank is given back as it is.
QString ShortenedTitle(const QString& text, int maxLength = 40);

// Sets the program's short title from the settings section: "Quorvane".
void SetAppTitle();
