#include "Form1.h"

// Placeholder handlers until their commands are built.
void Form1::PushButton1_Click() {}
