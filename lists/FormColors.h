#pragma once

class QWidget;

// Gives a window the system's button-face colour, and with it each of its labels, option
// buttons, check boxes and frames; every other control keeps its own colours.
void ApplyFormColors(QWidget& form);
