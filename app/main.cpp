/*
 * Prepares the process, loads the window before showing it, then handles events.
 */
#include <QApplication>

#include "Form1.h"
#include "ProcessSetup.h"

int main(int argc, char** argv) {
    setUpProcessForWriting();
    QApplication app(argc, argv);
    Form1 window;
    window.Form_Load();
    window.show();
    return app.exec();
}
