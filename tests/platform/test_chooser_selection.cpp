/*
 * Checks the two conversions between file paths and the text of a file chooser.
 * ChooserResultFromFiles packs the chosen files into one string, a lone file as its full path and
 * several as their common folder followed by relative names. TypedChooserNames goes the other way,
 * from a typed line and the current folder to full paths.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "ChooserSelection.h"
#include "TestFiles.h"

namespace {

std::string shown(const QString& result) {
    // The names are parted by NUL, at which a comparison with a C string would end, so it is made
    // visible. The replacement works on a copy because it changes the string in place.
    return QString(result).replace(QChar(u'\0'), QLatin1Char('|')).toStdString();
}

TEST(ChooserResult, NamesJoinToTheFolderThatHoldsEveryChosenFile) {
    const struct {
        const char* name;
        QStringList files;
        const char* result;  // NUL shown as |
    } cases[] = {
        {"nothing", {}, ""},
        {"one file", {QStringLiteral("/d/a/x.vcf")}, "/d/a/x.vcf"},
        {"one folder",
         {QStringLiteral("/d/a/y.vcf"), QStringLiteral("/d/a/x.vcf")},
         "/d/a|y.vcf|x.vcf"},
        {"two folders side by side",
         {QStringLiteral("/d/a/x.vcf"), QStringLiteral("/d/b/y.vcf")},
         "/d|a/x.vcf|b/y.vcf"},
        {"a folder and its subfolder",
         {QStringLiteral("/d/x.vcf"), QStringLiteral("/d/sub/deeper/y.vcf")},
         "/d|x.vcf|sub/deeper/y.vcf"},
        {"only the root in common",
         {QStringLiteral("/home/x.vcf"), QStringLiteral("/tmp/y.vcf")},
         "/|home/x.vcf|tmp/y.vcf"},
        {"a folder name that begins like another",
         {QStringLiteral("/d/ab/x.vcf"), QStringLiteral("/d/abc/y.vcf")},
         "/d|ab/x.vcf|abc/y.vcf"},
        {"files in the root",
         {QStringLiteral("/x.vcf"), QStringLiteral("/y.vcf")},
         "/|x.vcf|y.vcf"},
    };
    for (const auto& c : cases) {
        // The common folder is found by whole names: /d/ab and /d/abc share only /d. Names keep
        // the order of choosing, so y.vcf may stand before x.vcf.
        EXPECT_EQ(shown(ChooserResultFromFiles(c.files)), c.result) << c.name;
    }
}

TEST(TypedChooserNames, QuotedNamesAndNamesFromOtherFoldersBecomeFullPaths) {
    const QString home = QDir::homePath();
    const struct {
        const char* typed;
        QStringList paths;
    } cases[] = {
        {"x.vcf", {QStringLiteral("/d/a/x.vcf")}},
        {"my cards.vcf", {QStringLiteral("/d/a/my cards.vcf")}},
        {"\"/d/a/x.vcf\" \"/d/b/y.vcf\"",
         {QStringLiteral("/d/a/x.vcf"), QStringLiteral("/d/b/y.vcf")}},
        {"\"x.vcf\" \"../b/y.vcf\" \"sub/z.vcf\"",
         {QStringLiteral("/d/a/x.vcf"), QStringLiteral("/d/b/y.vcf"),
          QStringLiteral("/d/a/sub/z.vcf")}},
        {"\"a b.vcf\"  \"\" \"c.vcf\"",
         {QStringLiteral("/d/a/a b.vcf"), QStringLiteral("/d/a/c.vcf")}},
        {"~/x.vcf", {home + QStringLiteral("/x.vcf")}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // Without quotes the whole line is one name, blanks included. Quoted names are taken one
        // by one, an empty pair is skipped, and "../b/y.vcf" from /d/a resolves to /d/b/y.vcf.
        EXPECT_EQ(TypedChooserNames(QString::fromUtf8(c.typed), QStringLiteral("/d/a")), c.paths)
            << c.typed;
    }
}

TEST(TypedChooserNames, ANameThatBeginsWithATildeAndExistsInTheFolderIsThatFile) {
    TempFolder folder;
    // This makes a folder really called "~", so the existing file must win over the home folder.
    const QString tilde = folder.write(QStringLiteral("~/x.vcf"), "x");
    EXPECT_EQ(TypedChooserNames(QStringLiteral("~/x.vcf"), folder.path()), QStringList{tilde});
}

}  // namespace
