#include "Form1.h"

// Placeholder handlers until their commands are built.
void Form1::PushButton2_Click() {}
void Form1::PushButton17_Click() {}
void Form1::PushButton11_Click() {}
void Form1::ListView1_DblClick() {}
