#pragma once

#include <QPoint>
#include <QString>
#include <functional>

// What the program asks of the desktop besides dialogs: opening a page or a folder, the pointer's
// screen position, a random draw, and the folder the program file lies in. Each has a production
// side and a replacement that tests install, so no test opens a browser or depends on chance.

class Shell {
public:
    virtual ~Shell() = default;
    virtual void openWebPage(const QString& address) = 0;
    virtual void openFolder(const QString& path) = 0;
};
Shell& shell();
void setShell(Shell* replacement);  // nullptr restores the desktop's own

// The pointer's position in screen pixels from the top-left edge.
QPoint cursorScreenPos();
void setCursorScreenPosSource(std::function<QPoint()> source);  // empty restores QCursor::pos

// A whole number from 0 to below bound, drawn at random.
int randomBelow(int bound);
void setRandomSource(std::function<int(int)> source);  // empty restores the real draw

// The folder that holds the program file; tests may move it.
QString ProgramFolder();
void setProgramFolder(const QString& folder);  // empty restores applicationDirPath()
// A file beside the program: the folder, a separator and the name.
QString programFile(const QString& name);
