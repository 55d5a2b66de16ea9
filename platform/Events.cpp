#include "Events.h"

#include <QCoreApplication>

namespace {
bool closing = false;
}

bool DoEvents() {
    if (!closing) {
        QCoreApplication::processEvents();
    }
    return !closing;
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
