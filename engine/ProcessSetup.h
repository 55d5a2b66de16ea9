#pragma once

// What the program and the bench tool do first. A file-size limit (ulimit -f) must fail the
// one write that reaches it, with EFBIG, and leave the rest of a run going: by default the
// system ends the whole process with SIGXFSZ instead.
void setUpProcessForWriting();
