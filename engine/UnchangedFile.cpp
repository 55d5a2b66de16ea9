/*
 * Ends a run that replaced nothing: if the output path leads back to the input, nothing is
 * written; otherwise the input's bytes are copied in chunks and take effect at the commit.
 */
#include "UnchangedFile.h"

#include <sys/stat.h>

#include "AtomicFile.h"
#include "FileBytes.h"
#include "TextFileAccess.h"
#include "TextSource.h"

bool IsTheInputItself(const QString& outputPath, const textio::FileIdentity& seenAtRead) {
    struct stat st;
    const QByteArray name = textio::systemPath(outputPath);
    // Inode numbers are unique only within one device, so both must match; an output that does not
    // exist fails stat and counts as another file.
    return seenAtRead.known && !name.isEmpty() && ::stat(name.constData(), &st) == 0 &&
           st.st_dev == seenAtRead.device && st.st_ino == seenAtRead.inode;
}

void LeaveUnchanged(textio::FileReader& input, const QString& outputPath) {
    if (IsTheInputItself(outputPath, input.identity())) {
        return;
    }
    textio::AtomicFile output(outputPath);
    output.open(false);
    // Starts the copy at byte 0, wherever earlier reads left the position.
    input.rewind();
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (qsizetype n; (n = input.read(buffer.data(), buffer.size())) > 0;) {
        output.write(buffer.constData(), n);
        if (!pieceHookLetsGoOn()) {
            return;  // the program is closing: the output stays as it was
        }
    }
    output.commit(syncsBeforeRename());
}
