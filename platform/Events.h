#pragma once

// Letting the window handle its pending events in the middle of a long command (a run between
// two files, a folder walk, a name filter). Closing the main window ends the program at once:
// after the close no further work may be done, so long commands stop when this says so.

// Handles pending events; returns false when the program is closing and the caller must stop.
bool DoEvents();

// Between two pieces of one large file: handles pending events when they were last handled at
// least the interval ago (30 ms; handling them after every piece would slow the file down), so
// the window repaints and takes input during the file. False when the program is closing.
bool DoEventsBetweenPieces();
void setPieceEventInterval(int milliseconds);  // tests set 0: events after every piece
int pieceEventInterval();

// Set by the main window's close: from then on DoEvents() answers false.
void markProgramClosing();
bool programClosing();
void resetProgramClosing();  // for tests that build one window after another
