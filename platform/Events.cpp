/*
 * Runs Qt's pending events on demand, spaces those runs out within a file, and keeps the closing
 * flag that stops them.
 */
#include "Events.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {
bool closing = false;
int eventInterval = 30;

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
    // The flag is read again because an event just handled may have set it.
    return !closing;
}

bool DoEventsBetweenPieces() {
    // Until the first DoEvents() the timer is invalid, so events run at once; with an interval of
    // 30, a call 12 ms later skips them.
    if (!closing && sinceEvents().isValid() && sinceEvents().elapsed() < eventInterval) {
        return true;
    }
    return DoEvents();
}

void setPieceEventInterval(int milliseconds) {
    eventInterval = milliseconds;
}

int pieceEventInterval() {
    return eventInterval;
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
