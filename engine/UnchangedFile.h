#pragma once

#include <QString>

#include "FileBytes.h"
#include "FileIdentity.h"

// A file in which nothing was replaced keeps its bytes: over the original it is not written at all
// (its time, inode, owner and links stay), and an output elsewhere becomes a byte-for-byte copy of
// it, line ends included; a piece hook that says stop leaves that output as it was. Throws
// Failure.
void LeaveUnchanged(textio::FileReader& input, const QString& outputPath);

// Whether the output path reaches the file that was read (links followed).
bool IsTheInputItself(const QString& outputPath, const textio::FileIdentity& seenAtRead);
