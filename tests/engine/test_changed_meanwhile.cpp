/*
 * Checks how ResultFile guards the file it is about to replace. expectUnchanged() is given the
 * identity the target had, write() gathers the new text, and commit() throws a Failure when the
 * file at that path no longer has that identity. The tests alter the target between these calls,
 * then compare its bytes and list the folder to see that a refused commit leaves nothing behind.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <functional>

#include "EngineTestSupport.h"
#include "Failure.h"
#include "FileIdentity.h"
#include "TestFiles.h"
#include "TextFileAccess.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray nameOf(const QString& path) {
    return QFile::encodeName(path);
}

// The path must name an existing file. The identity is taken from an open descriptor, so it
// belongs to the file that was opened even if the name later leads to another.
textio::FileIdentity identityOf(const QString& path) {
    const int fd = ::open(nameOf(path).constData(), O_RDONLY | O_CLOEXEC);
    const textio::FileIdentity identity = textio::FileIdentity::ofDescriptor(fd);
    ::close(fd);
    return identity;
}

timespec modifiedOf(const QString& path) {
    struct stat st {};
    ::stat(nameOf(path).constData(), &st);
    return st.st_mtim;
}

void setModified(const QString& path, timespec when) {
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time, set to the nanosecond so that a time can be put back exactly.
    const timespec times[2] = {{0, UTIME_OMIT}, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, nameOf(path).constData(), times, 0), 0);
}

class ChangedMeanwhile : public ::testing::Test {
protected:
    void SetUp() override { resetEncodingState(); }
    TempFolder temp;
    // Declared after temp, because members are initialised in order of declaration and this one
    // writes into that folder.
    QString target = temp.write(u"card.vcf"_s, "FN:Anna\r\n");
};

}  // namespace

TEST_F(ChangedMeanwhile, ATargetAnotherProgramChangedKeepsItsContentAndIsReported) {
    // Each change alters one part of the identity alone, so every part is seen to count.
    const struct {
        const char* name;
        // Takes the path and the modification time from before the change, so that a case can
        // restore that time or move it on purpose.
        std::function<void(const QString&, timespec)> change;
        QByteArray left;  // what the file holds afterwards; empty: it is gone
    } cases[] = {
        {"appended, time kept",
         [](const QString& p, timespec was) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("TEL:1\r\n");
             // Closed before the time is set: bytes still buffered would otherwise be written
             // later and move the time again.
             file.close();
             setModified(p, was);
         },
         "FN:Anna\r\nTEL:1\r\n"},
        {"rewritten in place, same size",
         [](const QString& p, timespec was) {
             writeBytes(p, "FN:Otto\r\n");
             // Both contents are 9 bytes long, so the size says nothing. The time is moved by a
             // whole second because two quick writes can get the same timestamp.
             setModified(p, {was.tv_sec + 1, was.tv_nsec});
         },
         "FN:Otto\r\n"},
        {"replaced by another file, same size and time",
         [this](const QString& p, timespec was) {
             // Made while the target still exists, so the two are different files on disk; after
             // the rename, size and modification time match the old target's.
             const QString other = temp.write(u"other.tmp"_s, "FN:Otto\r\n");
             setModified(other, was);
             ASSERT_EQ(::rename(nameOf(other).constData(), nameOf(p).constData()), 0);
         },
         "FN:Otto\r\n"},
        {"removed", [](const QString& p, timespec) { QFile::remove(p); }, QByteArray()},
    };
    const QString expected =
        u"\"%1\" was changed by another program while it was being replaced; it was left as it "
        "was"_s.arg(target);
    for (const auto& c : cases) {
        writeBytes(target, "FN:Anna\r\n");
        const textio::FileIdentity seen = identityOf(target);
        ResultFile result;
        result.expectUnchanged(seen);
        result.write(u"FN:Zoe\r\n"_s, target, 1);
        c.change(target, modifiedOf(target));
        QString failure;
        try {
            result.commit();
        } catch (const Failure& f) {
            // Stays empty when commit() throws nothing, which then fails the comparison with the
            // expected message.
            failure = f.description;
        }
        EXPECT_EQ(failure, expected) << c.name;
        if (c.left.isEmpty()) {
            // A removed target must stay removed: the commit may not bring it back with the new
            // text.
            EXPECT_FALSE(QFile::exists(target)) << c.name;
            EXPECT_EQ(folderEntries(temp.path()), QStringList()) << c.name;
        } else {
            EXPECT_EQ(readBytes(target), c.left) << c.name;
            EXPECT_EQ(folderEntries(temp.path()), QStringList{u"card.vcf"_s}) << c.name;
        }
    }
}

TEST_F(ChangedMeanwhile, AnUnchangedTargetIsReplacedAsAlways) {
    // The expectation set before the first piece and the one set while pieces are gathered.
    for (bool late : {false, true}) {
        writeBytes(target, "FN:Anna\r\n");
        ResultFile result;
        if (!late) {
            result.expectUnchanged(identityOf(target));
        }
        result.write(u"FN:Zoe\r\n"_s, target, 1);
        if (late) {
            // The first piece has been written by now, yet the target still has its old identity,
            // since it is replaced only by commit().
            result.expectUnchanged(identityOf(target));
        }
        result.write(u"TEL:2\r\n"_s, target, 2);
        result.commit();
        EXPECT_EQ(readBytes(target), "FN:Zoe\r\nTEL:2\r\n") << late;
    }
    // A write that is told of a change while it gathers still notices it.
    writeBytes(target, "FN:Anna\r\n");
    const textio::FileIdentity seen = identityOf(target);
    ResultFile result;
    result.write(u"FN:Zoe\r\n"_s, target, 1);
    // The identity dates from before the first piece, though it is handed over after it. The
    // target then grows from 9 to 16 bytes, so the change shows whatever the clock says.
    result.expectUnchanged(seen);
    writeBytes(target, "FN:Anna\r\nTEL:1\r\n");
    EXPECT_THROW(result.commit(), Failure);
    EXPECT_EQ(readBytes(target), "FN:Anna\r\nTEL:1\r\n");
    EXPECT_EQ(folderEntries(temp.path()), QStringList{u"card.vcf"_s});
}
