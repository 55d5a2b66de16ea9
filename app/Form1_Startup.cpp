#include "Form1.h"

// Placeholder handlers until their commands are built.
void Form1::Form_Load() {}
void Form1::Form_Unload() {}
void Form1::PushButton8_Click() {}
void Form1::PushButton14_Click() {}
