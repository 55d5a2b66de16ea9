/*
 * Checks how the bench tool reads its two input files: the sets, with find and replacement text
 * split at "::", and the list of paths, one to a line. The splitting is tried on lines in memory,
 * the reading on files in a temporary folder. Sets come back as two lists matched by index, so
 * both must have the same length. A missing file throws Failure in both readers.
 */
#include <gtest/gtest.h>

#include "Failure.h"
#include "PathList.h"
#include "SetFile.h"
#include "TestFiles.h"

TEST(BenchSetFile, SplitsAsTheLoadSetsDialogDoes) {
    struct Case {
        const char* line;
        // False means that the line yields no set, and the two texts after it are then not
        // compared.
        bool kept;
        const char* find;
        const char* replacement;
    };
    const Case cases[] = {
        {"TEL::PHONE", true, "TEL", "PHONE"},
        {"a::b::c", true, "a", "b"},  // later parts dropped
        {"a::::b", true, "a", ""},    // the empty part between is the replacement
        {"a::", true, "a", ""},
        {"::b", true, "", "b"},
        {" a :: b ", true, " a ", " b "},  // nothing trimmed
        {":::", true, "", ":"},            // cut left to right
        {"", false, "", ""},
        {"a:b", false, "", ""},
        {"no separator", false, "", ""},
    };
    for (const Case& c : cases) {
        const SetLists sets = splitSetLines({QString::fromUtf8(c.line)}, QStringLiteral("::"));
        // One line goes in, so one set or none comes out. The ASSERTs guard the indexing with 0
        // below.
        ASSERT_EQ(sets.findTexts.size(), c.kept ? 1 : 0) << c.line;
        ASSERT_EQ(sets.replaceTexts.size(), sets.findTexts.size()) << c.line;
        if (!c.kept)
            continue;
        EXPECT_EQ(sets.findTexts[0], QString::fromUtf8(c.find)) << c.line;
        EXPECT_EQ(sets.replaceTexts[0], QString::fromUtf8(c.replacement)) << c.line;
    }
}

TEST(BenchSetFile, ReadsThroughTheTextFileAccessInFileOrder) {
    TempFolder folder;
    // The first three bytes are a UTF-8 byte order mark, which must not become part of the first
    // find text. The empty line and "skip" have no separator, so two of the four lines give sets.
    const QString path = folder.write(
        QStringLiteral("sets.txt"), QByteArray("\xEF\xBB\xBF\xC3\xA9::e\r\n\r\nskip\r\nb::c\r\n"));
    const SetLists sets = readSetFile(path);
    EXPECT_EQ(sets.findTexts, QStringList({QStringLiteral("\u00E9"), QStringLiteral("b")}));
    EXPECT_EQ(sets.replaceTexts, QStringList({QStringLiteral("e"), QStringLiteral("c")}));
    EXPECT_THROW(readSetFile(folder.file(QStringLiteral("missing.txt"))), Failure);
}

TEST(BenchPathList, TakesLfAndCrLfLinesAndSkipsBlankOnes) {
    TempFolder folder;
    // The line of three blanks is skipped, yet a blank before a path is kept as part of it. The
    // last line counts without a line end.
    const QString path = folder.write(QStringLiteral("list.txt"),
                                      QByteArray("/a/x.vcf\n\n   \r\n /b/lead space.vcf\r\n"
                                                 "/c/\xC3\xA9.vcf"));
    EXPECT_EQ(readPathList(path),
              QStringList({QStringLiteral("/a/x.vcf"), QStringLiteral(" /b/lead space.vcf"),
                           QStringLiteral("/c/\u00E9.vcf")}));
    EXPECT_THROW(readPathList(folder.file(QStringLiteral("missing.txt"))), Failure);
}
