#include <QTabWidget>

#include "DuringEvents.h"
#include "RunFixture.h"

namespace {

// The run reads the set list anew for each file: a set appended, removed or cleared while the
// run handles events applies from the next file on.
using SetsDuringRun = RunFixture;

TEST_F(SetsDuringRun, AppendRemoveAndClearApplyFromTheNextFile) {
    for (const char* name : {"1.vcf", "2.vcf", "3.vcf", "4.vcf"}) {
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
        }
        return pass >= 3;
    });
    run();
    const struct {
        const char* name;
        QByteArray expected;
    } results[] = {
        {"1.vcf", "N:1 b\r\n"},  // a -> 1
        {"2.vcf", "N:1 2\r\n"},  // a -> 1, b -> 2
        {"3.vcf", "N:a 2\r\n"},  // b -> 2
        {"4.vcf", "N:a b\r\n"},  // no set left
    };
    for (const auto& r : results) {
        EXPECT_EQ(readBytes(outFile(QLatin1String(r.name))), r.expected) << r.name;
    }
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

}  // namespace
