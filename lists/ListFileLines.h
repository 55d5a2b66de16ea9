#pragma once

#include <QString>
#include <QStringList>

// The lines of a list file or a set file, read with LoadFileLines (which sets the EncodingState):
// a line ends at CR LF or at a lone LF in every encoding, so no entry or replacement holds a line
// break, and a file without a mark that is UTF-8 is read as UTF-8.
QStringList LoadListFileLines(const QString& path);
