#pragma once

#include <QString>
#include <QStringList>

// The lines of a list file or a set file, read with LoadFileLines (which sets the EncodingState).
// That reader cuts a UTF-8 text at CR LF only; editors that write a UTF-8 mark often end lines
// with LF alone, so a lone LF ends a line here too. Kept inside, it would make one entry that
// names no file, or a replacement that writes a line break into every card.
QStringList LoadListFileLines(const QString& path);
