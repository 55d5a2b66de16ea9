/*
 * Sets one process-wide signal disposition, which programs started through exec inherit.
 */
#include "ProcessSetup.h"

#include <signal.h>

void setUpProcessForWriting() {
    ::signal(SIGXFSZ, SIG_IGN);
}
