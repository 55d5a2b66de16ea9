#include "Events.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {
bool closing = false;
int pieceEventInterval = 30;

QElapsedTimer& sinceEvents() {
    static QElapsedTimer timer;
    return timer;
}
}  // namespace

bool DoEvents() {
    if (!closing) {
        QCoreApplication::processEvents();
        sinceEvents().start();
    }
    return !closing;
}

bool DoEventsBetweenPieces() {
    if (!closing && sinceEvents().isValid() && sinceEvents().elapsed() < pieceEventInterval) {
        return true;
    }
    return DoEvents();
}

void setPieceEventInterval(int milliseconds) {
    pieceEventInterval = milliseconds;
}

void markProgramClosing() {
    closing = true;
}
bool programClosing() {
    return closing;
}
void resetProgramClosing() {
    closing = false;
}
