/*
 * Drives the replace functions and the writer into writes that fail or are cut off, and checks
 * that the target keeps its old bytes and that no temporary file stays beside it. Faults that act
 * on a whole process, such as a size limit, a kill or another user's rights, are staged in a child
 * process, and the parent then looks at the disk. Where the child hands back a result it is a
 * number, either a count of error reports or a code for the outcome. The replace modes sit in one
 * table that several tests loop over.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <functional>

#include "ChildProcess.h"
#include "ErrorTrap.h"
#include "Failure.h"
#include "ProcessSetup.h"
#include "ReplaceFixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class CountingReporter : public ErrorReporter {
public:
    void showErrorReport(const QString&) override { ++count; }
    int count = 0;
};

// The error reports a child's run made.
int reportsOf(const std::function<void()>& run) {
    // The reporter lives on this stack and stays installed after the return, so this is for a
    // child process that ends soon afterwards.
    CountingReporter reporter;
    setErrorReporter(&reporter);
    run();
    return reporter.count;
}

// ASSERT_EQ leaves only this helper: after a failed chmod the failure is recorded, but the calling
// test goes on.
void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

using Procedure = std::function<void(const OutputOptions&, const QString&)>;

struct NamedProcedure {
    const char* name;
    Procedure run;
};

// Each entry finds its text in a line such as TEL:0100, so on a fresh input it has something to
// write. The order matters to a test that runs them in turn on one file without resetting it.
const NamedProcedure procedures[] = {
    {"whole", [](const OutputOptions& o,
                 const QString& p) { ReplaceTextInFile(o, p, u"0100"_s, u"0200"_s); }},
    {"sets", [](const OutputOptions& o,
                const QString& p) { ReplaceTextInFileCombo(o, p, {u"0100"_s}, {u"0200"_s}); }},
    {"fields", [](const OutputOptions& o,
                  const QString& p) { ReplaceTextInFileFieldOnly(o, p, u"TEL"_s, u"PHONE"_s); }},
    {"values", [](const OutputOptions& o,
                  const QString& p) { ReplaceTextInFileDataOnly(o, p, u"0100"_s, u"0200"_s); }},
};

// A card takes 45 bytes plus the digits of its number, so 8000 cards come to 390890 bytes.
QByteArray manyCards(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        bytes += "BEGIN:VCARD\r\nTEL;TYPE=CELL:0100 " + QByteArray::number(i) + "\r\nEND:VCARD\r\n";
    }
    return bytes;
}

class WriteFaults : public ReplaceFixture {};

}  // namespace

TEST_F(WriteFaults, FileSizeLimitMidWriteLeavesTheTargetAsItWasAndTheRunGoesOn) {
    const QByteArray original = manyCards(8000);  // about 360 KB, many blocks and lines
    ASSERT_GT(original.size(), 300000);
    for (const NamedProcedure& procedure : procedures) {
        const QString path = input(u"cards.vcf"_s, original);
        // Existing output gives the run into the folder something to lose: a target cut short or
        // emptied would show.
        writeBytes(outputFile(u"cards.vcf"_s), "old output");
        // The casts give the braced list one element type, which the loop needs.
        for (const OutputOptions* options : {static_cast<const OutputOptions*>(&overOriginal),
                                             static_cast<const OutputOptions*>(&intoFolder)}) {
            // Written afresh each round, because the run over the original changes it. Its old
            // output is removed too, so that the file found later must come from this round.
            const QString small = input(u"small.vcf"_s, "TEL:0100\r\n");
            QFile::remove(outputFile(u"small.vcf"_s));
            const int reports = inChild([&] {
                // The signal at its default, as a program starts: the set-up must stop it from
                // ending the process, so that the write fails with EFBIG instead.
                ::signal(SIGXFSZ, SIG_DFL);
                setUpProcessForWriting();
                // The limit counts per file: the cards, at over 300000 bytes, hit it and the ten
                // bytes of small.vcf do not. It is set in the child because it would otherwise
                // stay with the test process.
                const rlimit limit{100000, 100000};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                return reportsOf([&] {
                    procedure.run(*options, path);
                    procedure.run(*options, small);  // the next file of the run
                });
            });
            // One report means the cards failed and the small file did not; two would mean that
            // the first failure spoiled the next file.
            EXPECT_EQ(reports, 1) << procedure.name;
            EXPECT_EQ(readBytes(path), original) << procedure.name;
            EXPECT_EQ(readBytes(outputFile(u"cards.vcf"_s)), "old output") << procedure.name;
            const QString smallOut = options == &overOriginal ? small : outputFile(u"small.vcf"_s);
            ASSERT_TRUE(QFile::exists(smallOut)) << procedure.name;
            EXPECT_NE(readBytes(smallOut), "TEL:0100\r\n") << procedure.name;
            EXPECT_EQ(folderEntries(temp.file(u"in"_s)),
                      (QStringList{u"cards.vcf"_s, u"small.vcf"_s}));
        }
        // The run into the folder comes second, so its small.vcf is there; a further name would be
        // a leftover temporary file.
        EXPECT_EQ(folderEntries(outFolder), (QStringList{u"cards.vcf"_s, u"small.vcf"_s}));
    }
}

TEST_F(WriteFaults, AProgramKilledMidWriteLeavesNothingBesideTheTarget) {
    const QByteArray piece(3 << 20, 'x');  // several flushes: data is in the file when it dies
    const struct {
        const char* name;
        bool existing;
    } cases[] = {{"over a file", true}, {"a new file", false}};
    for (const auto& c : cases) {
        const QString target = outputFile(u"killed.vcf"_s);
        QFile::remove(target);
        if (c.existing) {
            writeBytes(target, "old");
        }
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // The child inherits a copy of any output still held in stdio buffers and could print it
        // again, so they are emptied before the fork.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ResultFile result;
            result.write(QString::fromLatin1(piece), target, 1);
            result.write(QString::fromLatin1(piece), target, 2);
            // Sent after the second piece, so the parent's kill arrives when both pieces were
            // handed over and nothing was committed.
            [[maybe_unused]] const ssize_t sent = ::write(ready[1], "w", 1);
            ::pause();  // killed here, before the commit
            ::_exit(0);
        }
        ::close(ready[1]);
        // With the parent's own write end closed, the read returns 0 if the child dies early,
        // instead of waiting for ever.
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1) << c.name;
        ::close(ready[0]);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << c.name;
        // SIGKILL runs no destructor, so the process had no chance to tidy up: the unfinished data
        // must never have had a name in this folder.
        EXPECT_EQ(folderEntries(outFolder),
                  c.existing ? QStringList{u"killed.vcf"_s} : QStringList())
            << c.name;
        if (c.existing) {
            EXPECT_EQ(readBytes(target), "old") << c.name;
        }
    }
}

TEST_F(WriteFaults, ReadOnlyFolderRefusesTheWriteAndLeavesEverythingAsItWas) {
    const QString path = input(u"c.vcf"_s, "TEL:0100\r\n");
    writeBytes(outputFile(u"c.vcf"_s), "old output");
    // The child's user needs search permission on each of these folders to reach the files at all;
    // without it the write would fail for the wrong reason.
    for (const QString& folder : {temp.path(), temp.file(u"in"_s), outFolder}) {
        setMode(folder, 0755);
    }
    setMode(outFolder, 0555);
    for (const NamedProcedure& procedure : procedures) {
        for (const OutputOptions* options : {static_cast<const OutputOptions*>(&intoFolder),
                                             static_cast<const OutputOptions*>(&overOriginal)}) {
            // Only the folder that is to take the output refuses new files through 0555, which
            // denies writing to its owner as well. The output folder keeps 0555 throughout, while
            // the input folder changes with the option.
            setMode(temp.file(u"in"_s), options == &overOriginal ? 0555 : 0755);
            // Permission bits do not hold back the superuser, so the run needs an ordinary user to
            // be refused.
            const int result =
                inChildAsNobody([&] { return reportsOf([&] { procedure.run(*options, path); }); });
            EXPECT_EQ(result, 1) << procedure.name;
            EXPECT_EQ(readBytes(path), "TEL:0100\r\n") << procedure.name;
            EXPECT_EQ(readBytes(outputFile(u"c.vcf"_s)), "old output") << procedure.name;
            EXPECT_EQ(folderEntries(temp.file(u"in"_s)), QStringList{u"c.vcf"_s});
            EXPECT_EQ(folderEntries(outFolder), QStringList{u"c.vcf"_s});
        }
    }
    // Removing files needs write permission on their folder, so it is given back at the end.
    setMode(temp.file(u"in"_s), 0755);
    setMode(outFolder, 0755);
}

TEST_F(WriteFaults, WritableFileInAFolderThatTakesNoNewFilesIsExplained) {
    // The file allows writing, but its new content goes into a new file beside it first: the
    // description must name the folder, or the user is told a writable file is not.
    const QString path = input(u"c.vcf"_s, "TEL:0100\r\n");
    const QString folder = temp.file(u"in"_s);
    setMode(temp.path(), 0755);
    setMode(folder, 0555);
    // Everyone may write the file itself, which leaves the folder's 0555 as the one obstacle.
    setMode(path, 0666);
    const QString expected =
        u"Cannot write \"%1\": its folder \"%2\" does not allow new files to be made in it"_s.arg(
            path, folder);
    // The outcome comes back as a number: 0 for the expected description, 2 for another
    // description and 1 when the write went through without an exception.
    const int result = inChildAsNobody([&] {
        try {
            WriteTextFile(u"x"_s, path, 1);
        } catch (const Failure& failure) {
            return failure.description == expected ? 0 : 2;
        }
        return 1;
    });
    setMode(folder, 0755);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readBytes(path), "TEL:0100\r\n");
}

TEST_F(WriteFaults, CharacterOutsideWindows1252IsReportedAndTheFileKept) {
    // There is no mark in front, so the file is handled as windows-1252, which has neither U+0113
    // nor U+0100.
    const QByteArray original = "FN:Zoe\r\nN:Zoe;;;\r\nEND:VCARD\r\n";
    const struct {
        const char* name;
        std::function<void(const QString&)> run;
    } cases[] = {
        {"whole",
         [&](const QString& p) { ReplaceTextInFile(overOriginal, p, u"Zoe"_s, u"Zo\u0113"_s); }},
        {"sets",
         [&](const QString& p) {
             ReplaceTextInFileCombo(overOriginal, p, {u"Zoe"_s}, {u"Zo\u0113"_s});
         }},
        {"values",
         [&](const QString& p) {
             ReplaceTextInFileDataOnly(overOriginal, p, u"Zoe"_s, u"Zo\u0113"_s);
         }},
        {"fields",
         [&](const QString& p) {
             // END is on the last line, so two lines that can be written come before the character
             // that cannot.
             ReplaceTextInFileFieldOnly(overOriginal, p, u"END"_s, u"\u0100"_s);
         }},
    };
    for (const auto& c : cases) {
        // Drops the reports of the case before, so that the count of 1 below is this case's own.
        fake.clear();
        const QString path = input(u"zoe.vcf"_s, original);
        c.run(path);
        ASSERT_EQ(fake.errorReports().size(), 1) << c.name;
        // The character named between the two checked parts differs, U+0113 or U+0100, so the
        // start and the rest are compared apart.
        EXPECT_TRUE(fake.errorReports()[0].startsWith(u"The text holds the character \""_s))
            << fake.errorReports()[0].toStdString();
        EXPECT_TRUE(fake.errorReports()[0].contains(
            u"which windows-1252 cannot hold; \"%1\" was left as it was.\r\n"_s.arg(path)));
        EXPECT_EQ(readBytes(path), original) << c.name;
        EXPECT_EQ(folderEntries(temp.file(u"in"_s)), QStringList{u"zoe.vcf"_s});
    }
    // The same replacement fits a UTF-8 file and goes through.
    fake.clear();
    const QString utf8 = input(u"zoe8.vcf"_s, bytesOf({0xEF, 0xBB, 0xBF}) + original);
    ReplaceTextInFile(overOriginal, utf8, u"Zoe"_s, u"Zo\u0113"_s);
    EXPECT_TRUE(fake.errorReports().isEmpty());
    EXPECT_EQ(readBytes(utf8), bytesOf({0xEF, 0xBB, 0xBF}) +
                                   u"FN:Zo\u0113\r\nN:Zo\u0113;;;\r\nEND:VCARD\r\n"_s.toUtf8());
}

TEST_F(WriteFaults, ReplaceKeepsModeBitsAndLinks) {
    const QString real = input(u"real.vcf"_s, "TEL:0100\r\n");
    // 0604 lets others read but not the group, an unusual set of bits that a newly made file would
    // hardly get by default.
    setMode(real, 0604);
    const QString link = temp.file(u"in/link.vcf"_s);
    ASSERT_TRUE(QFile::link(real, link));
    // The file is not reset between rounds. "whole" turns 0100 into 0200 and "fields" turns TEL
    // into PHONE, while "sets" and "values" find no 0100 any more, so the end is PHONE:0200.
    for (const NamedProcedure& procedure : procedures) {
        procedure.run(overOriginal, link);
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << procedure.name;
        // Qt lists the rights of the owner and of the current user separately; the test made the
        // file, so it holds the owner's rights under both.
        EXPECT_EQ(QFileInfo(real).permissions(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ReadUser | QFile::WriteUser |
                                                     QFile::ReadOther);
    }
    EXPECT_EQ(readBytes(real), "PHONE:0200\r\n");
    EXPECT_TRUE(fake.errorReports().isEmpty());
}
