#include <QTabWidget>

#include "DuringEvents.h"
#include "RunFixture.h"

namespace {

// The run takes the set list at its start: a set appended, removed or cleared while the run
// handles events changes the list for the next run, never this one.
using SetsDuringRun = RunFixture;

TEST_F(SetsDuringRun, AppendRemoveAndClearAreForTheNextRun) {
    const char* const names[] = {"1.vcf", "2.vcf", "3.vcf", "4.vcf"};
    for (const char* name : names) {
        addFile(QLatin1String(name), "N:a b\r\n");
    }
    pair(QStringLiteral("x"), QStringLiteral("y"));
    form.TabControl1->setCurrentIndex(1);
    fake.answerNextInput(QStringLiteral("a::1"));
    form.PushButton7_Click();

    DuringEvents during([&](int pass) {
        if (pass == 1) {  // after the first file
            fake.answerNextInput(QStringLiteral("b::2"));
            form.PushButton7_Click();
        } else if (pass == 2) {
            form.Combo2->setCurrentIndex(0);
            form.PushButton6_Click();
        } else if (pass == 3) {
            form.PushButton4_Click();
            fake.answerNextInput(QStringLiteral("b::3"));
            form.PushButton7_Click();
        }
        return pass >= 3;
    });
    run();
    for (const char* name : names) {
        EXPECT_EQ(readBytes(outFile(QLatin1String(name))), QByteArray("N:1 b\r\n")) << name;
    }
    EXPECT_TRUE(fake.errorReports().isEmpty());
    // The list as the changes left it: "b" -> "3" alone.
    run();
    EXPECT_EQ(readBytes(outFile(QStringLiteral("4.vcf"))), QByteArray("N:a 3\r\n"));
}

}  // namespace
