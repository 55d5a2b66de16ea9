#pragma once

#include <QStringList>

#include "Desktop.h"

// The shell's test side: records every page and folder it was asked to open, opens nothing.
// Installs itself for its life.
class FakeShell : public Shell {
public:
    FakeShell() { setShell(this); }
    ~FakeShell() override { setShell(nullptr); }
    FakeShell(const FakeShell&) = delete;
    FakeShell& operator=(const FakeShell&) = delete;

    void openWebPage(const QString& address) override { webPages << address; }
    void openFolder(const QString& path) override { folders << path; }

    QStringList webPages;
    QStringList folders;
};
