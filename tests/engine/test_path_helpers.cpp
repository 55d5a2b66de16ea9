#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "ChildProcess.h"
#include "PathHelpers.h"
#include "TestFiles.h"

namespace {

struct PathCase {
    const char* input;
    const char* expected;
};

QString windowsForm(const char* text) {
    return QString::fromLatin1(text);
}
QString posixForm(const char* text) {
    return QString::fromLatin1(text).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

}  // namespace

TEST(NormalizePath, CollapsesPairsAndGivesTheLeadingRunItsPrefix) {
    // The table of the path rule, in the Windows style, with the Posix form of each beside it:
    // there a leading run becomes one separator, since POSIX has no network-share prefix.
    const struct {
        const char* input;
        const char* windows;
        const char* posix;
    } cases[] = {
        {"folder\\\\name", "folder\\name", "folder\\name"},
        {"folder\\\\\\name", "folder\\\\name", "folder\\\\name"},
        {"folder\\\\\\\\name", "folder\\\\name", "folder\\\\name"},
        {"\\\\server\\share\\\\name", "\\\\server\\share\\name", "\\server\\share\\name"},
        {"\\\\\\server\\share", "\\\\server\\share", "\\server\\share"},
        {"\\\\server\\share", "\\\\server\\share", "\\server\\share"},  // only its lead is doubled
        {"\\name", "\\\\name", "\\name"},
        {"\\", "\\\\", "\\"},
        {"\\\\\\\\", "\\\\", "\\"},
        {"", "", ""},
        {"C:\\out\\\\x.vcf", "C:\\out\\x.vcf", "C:\\out\\x.vcf"},
        {"C:\\out\\x.vcf", "C:\\out\\x.vcf", "C:\\out\\x.vcf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizePath(windowsForm(c.input), PathStyle::Windows), windowsForm(c.windows))
            << c.input;
        EXPECT_EQ(NormalizePath(posixForm(c.input), PathStyle::Posix), posixForm(c.posix))
            << c.input;
    }
    // Each style collapses only its own separator.
    EXPECT_EQ(NormalizePath(QStringLiteral("a//b\\\\c"), PathStyle::Windows),
              QStringLiteral("a//b\\c"));
    EXPECT_EQ(NormalizePath(QStringLiteral("a//b\\\\c")), QStringLiteral("a/b\\\\c"));
}

TEST(PathParts, FolderPartKeepsTheLastSeparatorAndNamePartFollowsIt) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"C:\\a\\x.vcf", "C:\\a\\", "x.vcf"},
        {"C:\\", "C:\\", ""},
        {"x.vcf", "", "x.vcf"},
        {"", "", ""},
        {"\\\\server\\share\\x", "\\\\server\\share\\", "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetFolderPart(windowsForm(c.path), PathStyle::Windows), windowsForm(c.folder));
        EXPECT_EQ(FileNamePart(windowsForm(c.path), PathStyle::Windows), windowsForm(c.name));
        EXPECT_EQ(GetFolderPart(posixForm(c.path)), posixForm(c.folder));
        EXPECT_EQ(FileNamePart(posixForm(c.path)), posixForm(c.name));
    }
}

class FileQueries : public ::testing::Test {
protected:
    TempFolder temp;
    QString file = temp.write(QStringLiteral("card.vcf"), QByteArray("BEGIN:VCARD\r\n"));
    QString empty = temp.write(QStringLiteral("empty.vcf"), QByteArray());
    QString folder = temp.mkdir(QStringLiteral("sub"));
    QString missing = temp.file(QStringLiteral("missing.vcf"));
};

TEST_F(FileQueries, ExistenceFollowsLinksAndOnlyFoldersAreFolders) {
    const QString folderLink = temp.file(QStringLiteral("folder-link"));
    const QString dangling = temp.file(QStringLiteral("dangling"));
    ASSERT_TRUE(QFile::link(folder, folderLink));
    ASSERT_TRUE(QFile::link(missing, dangling));
    const QString fifo = temp.file(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    temp.mkdir(QStringLiteral("a\uFFFD"));

    const struct {
        QString path;
        bool exists;
        bool folder;
    } cases[] = {
        {file, true, false},
        {folder, true, true},
        {folderLink, true, true},
        {dangling, false, false},
        {missing, false, false},
        {QString(), false, false},
        {folder + QStringLiteral("/"), true, true},
        {fifo, true, false},
        // The system would end the name at the NUL and answer for the existing path before it.
        {file + QChar(0) + QStringLiteral("x"), false, false},
        {folder + QChar(0) + QStringLiteral("x"), false, false},
        // Nor may a lone surrogate become U+FFFD and name the file that has one.
        {temp.path() + QStringLiteral("/a") + QChar(0xD800), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathExists(c.path), c.exists) << c.path.toStdString();
        EXPECT_EQ(FolderExists(c.path), c.folder) << c.path.toStdString();
    }
}

TEST_F(FileQueries, AttributeWordFromTheFileSystem) {
    using namespace FileAttribute;
    const QString hidden = temp.write(QStringLiteral(".hidden"), QByteArray("x"));
    const QString readOnly = temp.write(QStringLiteral("ro.vcf"), QByteArray("x"));
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    const QString link = temp.file(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(folder, link));
    // Folders of hidden names are the hidden system folders of this system: 22, or 1046 as links.
    const QString dotFolder = temp.mkdir(QStringLiteral(".Trash-0"));
    const QString dotLink = temp.file(QStringLiteral(".link"));
    ASSERT_TRUE(QFile::link(folder, dotLink));

    EXPECT_EQ(FileAttributes(dotFolder), 22);
    EXPECT_EQ(FileAttributes(dotFolder + QLatin1Char('/')), 22);
    EXPECT_EQ(FileAttributes(dotLink), 1046);
    EXPECT_EQ(FileAttributes(file), Archive);
    EXPECT_EQ(FileAttributes(folder), Directory);
    EXPECT_EQ(FileAttributes(hidden), Archive | Hidden);
    EXPECT_EQ(FileAttributes(readOnly), Archive | ReadOnly);
    EXPECT_EQ(FileAttributes(link), Directory | ReparsePoint);
    EXPECT_EQ(FileAttributes(missing), -1);
    EXPECT_EQ(FileAttributes(QString()), -1);
    EXPECT_EQ(FileAttributes(folder + QChar(0)), -1);
}

TEST_F(FileQueries, FileSizeOfWhatCanBeOpenedOtherwiseMinusOne) {
    const QString fifo = temp.file(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

    EXPECT_EQ(FileSize2(file), 13);
    EXPECT_EQ(FileSize2(empty), 0);
    EXPECT_EQ(FileSize2(folder), -1);
    EXPECT_EQ(FileSize2(missing), -1);
    EXPECT_EQ(FileSize2(QString()), -1);
    EXPECT_EQ(FileSize2(fifo), -1);  // and it returns: a FIFO is never opened
    EXPECT_EQ(FileSize2(file + QChar(0) + QStringLiteral(".bak")), -1);
}

TEST_F(FileQueries, FileSizeOfAFileThatCannotBeReadIsMinusOne) {
    // Only the right to read is missing: the folder can be searched, and the file's size is known.
    ASSERT_EQ(::chmod(QFile::encodeName(temp.path()).constData(), 0755), 0);
    const QString locked = temp.write(QStringLiteral("locked.vcf"), QByteArray("abc"));
    const QString readable = temp.write(QStringLiteral("open.vcf"), QByteArray("abc"));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(readable).constData(), 0444), 0);
    const int result = inChildAsNobody(
        [&] { return (FileSize2(locked) == -1 ? 0 : 1) | (FileSize2(readable) == 3 ? 0 : 2); });
    EXPECT_EQ(result, 0);
}

TEST_F(FileQueries, FileSizeOf2GiBOrMoreStaysAtTheTopOfTheRange) {
    // A sparse file costs no disk space; its size decides alone. None of these may look empty
    // (not above zero), or the run passes over them.
    const struct {
        qint64 size;
        std::int32_t expected;
    } cases[] = {
        {0x7FFFFFFFLL, 0x7FFFFFFF},  {0x80000000LL, 0x7FFFFFFF},  {0xFFFFFFFFLL, 0x7FFFFFFF},
        {0x100000000LL, 0x7FFFFFFF}, {0x100000001LL, 0x7FFFFFFF},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(::truncate(QFile::encodeName(empty).constData(), c.size), 0);
        EXPECT_EQ(FileSize2(empty), c.expected) << c.size;
    }
}
