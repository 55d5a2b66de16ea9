/*
 * Carries a failed step's report to whichever sink is current: the trap adds its tag and line
 * number, and the sink shows the finished text.
 */
#include "ErrorTrap.h"

#include <cstdio>

#include "Addresses.h"

namespace {

class StderrReporter : public ErrorReporter {
public:
    void showErrorReport(const QString& text) override {
        QString shown = text;
        // A bare CR would send a terminal back over the same line; CR LF becomes two line feeds.
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        std::fprintf(stderr, "%s\n\n", shown.toLocal8Bit().constData());
    }
};

StderrReporter stderrReporter;
ErrorReporter* currentReporter = &stderrReporter;

}  // namespace

ErrorReporter& errorReporter() {
    return *currentReporter;
}

// The pointer is kept but not owned, so the reporter must outlive its use here.
void setErrorReporter(ErrorReporter* reporter) {
    currentReporter = reporter ? reporter : &stderrReporter;
}

QString errorReportText(const QString& description, const QString& tag, int line) {
    return description + QStringLiteral("\r\n") + tag + QStringLiteral("at line ") +
           QString::number(line) +
           QStringLiteral("\r\rPlease email screenshot of this message to ") + SupportAddress();
}

void ErrorTrap::report(int line, const QString& description) const {
    errorReporter().showErrorReport(errorReportText(description, tag_, line));
}
