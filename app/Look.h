#pragma once

#include <QColor>
#include <QIcon>

class Form1;

// The main window's look: its design colours, the skin with the system colours, and the icon.

// The desktop's menu colour, which the labels take in the window's design.
QColor SystemMenu();

// The colours of the window's design: white window, frames and option buttons; labels in the
// menu colour; command buttons white with the system button text.
void ApplyDesignColours(Form1& window);

// When the skin file "x/o.cjs" lies beside the program as an ordinary file (not hidden, not a
// folder), gives the window, its labels, option buttons and frames the button face and applies
// the skin through the window's skin component. No trap of its own: a failure of the component
// reaches the caller's trap, and the colours set before it stay.
void ApplySkin(Form1& window);

// The program's icon, in the sizes 32, 48, 128 and 256.
QIcon AppIcon();
