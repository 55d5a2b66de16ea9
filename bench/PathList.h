#pragma once

#include <QString>
#include <QStringList>

// The paths of a list file, one a line. Lines may end in LF or CR LF, since lists are made on
// this system (find, ls) as often as by the program; empty and all-space lines are skipped, the
// others are taken unchanged. Names are decoded as the file system encodes them. Throws Failure
// when the file cannot be read.
QStringList readPathList(const QString& path);
