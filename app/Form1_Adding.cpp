#include "Form1.h"

// Placeholder handlers until their commands are built.
void Form1::PushButton13_Click() {}
void Form1::PushButton3_Click() {}
void Form1::PushButton9_Click() {}
