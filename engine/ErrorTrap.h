#pragma once

#include <QString>
#include <exception>
#include <new>
#include <utility>

#include "Failure.h"

// Where error reports go. The program shows them in the "Application Error" box; the bench tool
// prints them; tests record them. Until someone installs a sink, reports go to stderr.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void showErrorReport(const QString& text) = 0;
};

ErrorReporter& errorReporter();
void setErrorReporter(ErrorReporter* reporter);  // nullptr restores the stderr sink

// The text of the error report box: description, CR LF, tag, "at line " N, CR CR, support request.
QString errorReportText(const QString& description, const QString& tag, int line);

// The error trap of one procedure: each numbered step runs inside step(); a failing step is
// reported with the procedure's tag and the step's number, and the caller goes on.
class ErrorTrap {
public:
    // tag: the whole tag, e.g. "in Zelphico2021/08/31.ReplaceText.ReplaceTextInFile "
    explicit ErrorTrap(QString tag) : tag_(std::move(tag)) {}

    template <class Step>
    bool step(int line, Step&& body) {
        try {
            body();
            return true;
        } catch (const Failure& failure) {
            report(line, failure.description);
        } catch (const std::bad_alloc&) {
            report(line, QStringLiteral("Out of memory"));  // its what() means nothing to a user
        } catch (const std::exception& e) {
            report(line, QString::fromLocal8Bit(e.what()));
        }
        return false;
    }

    void report(int line, const QString& description) const;

private:
    QString tag_;
};

// Tags of the traps, so that every procedure names itself the same way.
inline QString procedureTag(const QString& module, const QString& procedure) {
    return QStringLiteral("in Zelphico2021/08/31.") + module + QLatin1Char('.') + procedure +
           QLatin1Char(' ');
}
