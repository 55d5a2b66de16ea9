/*
 * Routes requests to the desktop through replaceable sources held in file-level variables. Each
 * call looks up its source afresh, so a replacement applies from the next call on, and where none
 * is set Qt answers.
 */
#include "Desktop.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QRandomGenerator>
#include <QUrl>

namespace {

class DesktopShell : public Shell {
public:
    void openWebPage(const QString& address) override {
        QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
    }
    void openFolder(const QString& path) override {
        // fromLocalFile takes the path literally, so a "#" or "?" in a folder's name does not
        // begin a fragment or a query.
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

DesktopShell desktopShell;
Shell* currentShell = &desktopShell;
std::function<QPoint()> cursorSource;
std::function<int(int)> randomSource;
QString programFolderOverride;

}  // namespace

Shell& shell() {
    return *currentShell;
}
void setShell(Shell* replacement) {
    // The pointer is borrowed: a replacement must stay alive until another call here takes it out.
    currentShell = replacement ? replacement : &desktopShell;
}

QPoint cursorScreenPos() {
    return cursorSource ? cursorSource() : QCursor::pos();
}
void setCursorScreenPosSource(std::function<QPoint()> source) {
    cursorSource = std::move(source);
}

int randomBelow(int bound) {
    if (randomSource) {
        // The number is passed on unchecked, so a source must keep to the range itself.
        return randomSource(bound);
    }
    return static_cast<int>(QRandomGenerator::global()->bounded(bound));
}
void setRandomSource(std::function<int(int)> source) {
    randomSource = std::move(source);
}

QString ProgramFolder() {
    return programFolderOverride.isEmpty() ? QCoreApplication::applicationDirPath()
                                           : programFolderOverride;
}
void setProgramFolder(const QString& folder) {
    programFolderOverride = folder;
}

QString programFile(const QString& name) {
    return ProgramFolder() + QLatin1Char('/') + name;
}
