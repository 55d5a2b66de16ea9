#pragma once

#include <QString>

// A failed statement: what the platform or our own check said went wrong, in words a user
// understands. Text file access and path helpers throw it; the caller's ErrorTrap reports it.
struct Failure {
    QString description;
};

[[noreturn]] inline void fail(const QString& description) {
    throw Failure{description};
}
