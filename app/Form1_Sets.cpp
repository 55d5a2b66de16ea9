#include "Form1.h"

// Placeholder handlers until their commands are built.
void Form1::PushButton7_Click() {}
void Form1::PushButton6_Click() {}
void Form1::PushButton10_Click() {}
void Form1::PushButton4_Click() {}
void Form1::PushButton12_Click() {}
