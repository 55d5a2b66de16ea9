// Inputs the fuzz targets (fuzz/) found faults with, minimised, kept as ordinary tests.
#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "ReplaceText.h"
#include "TestFiles.h"

namespace {

struct Finding {
    const char* name;
    QByteArray file;
};

// Files that must come back byte for byte from a replace that changes nothing.
const Finding roundTripFindings[] = {
    // An empty UTF-16 text was encoded through memcpy from a null pointer (UBSan nonnull).
    {"emptyUtf16Le", QByteArray("\xFF\xFE", 2)},
    // A UTF-8 text that begins with U+FEFF lost it: the decoder took it for a second mark.
    {"utf8TextBeginningWithFeff", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\x41", 7)},
};

}  // namespace

TEST(FuzzFindings, FilesComeBackUnchangedFromAReplaceThatFindsNothing) {
    for (const Finding& finding : roundTripFindings) {
        SCOPED_TRACE(finding.name);
        FakeDialogs fake;
        TempFolder folder;
        const QString input = folder.write(QStringLiteral("in/card.vcf"), finding.file);
        const QString output = folder.mkdir(QStringLiteral("out"));

        ReplaceTextInFile(FixedOutputOptions(OutputPlacement::IntoOutputFolder, output), input,
                          QStringLiteral("\x01"), QStringLiteral("x"));
        EXPECT_EQ(readBytes(output + QStringLiteral("/card.vcf")), finding.file);

        ReplaceTextInFileCombo(FixedOutputOptions(OutputPlacement::OverOriginal, QString()), input,
                               {}, {});
        EXPECT_EQ(readBytes(input), finding.file);
        EXPECT_TRUE(fake.errorReports().isEmpty()) << fake.errorReports().join(u'\n').toStdString();
    }
}
