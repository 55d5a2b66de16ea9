#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "ChildProcess.h"
#include "EngineTestSupport.h"
#include "TemporaryFile.h"
#include "TestFiles.h"
#include "TextFileAccess.h"

using namespace Qt::Literals::StringLiterals;

// What the writer does with the path it is given: links, modes, files it must not write.
namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

class WriterTargets : public ::testing::Test {
protected:
    void SetUp() override { resetEncodingState(); }
    TempFolder temp;
    QString target = temp.file(u"out.vcf"_s);
};

}  // namespace

TEST_F(WriterTargets, KeepsModeBitsAndWritesThroughSymlinks) {
    writeBytes(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    WriteTextFile(u"new"_s, target, 1);
    EXPECT_EQ(modeOf(target), 0640u);

    const mode_t before = ::umask(027);
    const QString fresh = temp.file(u"fresh.vcf"_s);
    WriteTextFile(u"new"_s, fresh, 1);
    ::umask(before);
    EXPECT_EQ(modeOf(fresh), 0640u);

    const QString link = temp.file(u"link.vcf"_s);
    ASSERT_TRUE(QFile::link(u"out.vcf"_s, link));  // relative, as links often are
    WriteTextFile(u"through"_s, link, 1);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), "through");
    EXPECT_EQ(modeOf(target), 0640u);
}

TEST_F(WriterTargets, KeepsTheOwnerGroupAndSetIdBitsOfAFileItReplaces) {
    // The superuser (as in CI) replaces another user's file: it must stay that user's, and the
    // set-id bit, which a change of owner clears, must still be there afterwards.
    const passwd* nobody = ::getpwnam("nobody");
    const group* nogroup = ::getgrnam("nogroup");
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? (nobody ? nobody->pw_uid : 65534) : ::geteuid();
    const gid_t group = root ? (nogroup ? nogroup->gr_gid : 65534) : ::getegid();
    const QByteArray name = QFile::encodeName(target);
    for (mode_t mode : {mode_t(04750), mode_t(0604)}) {
        writeBytes(target, "old");
        ASSERT_EQ(::chown(name.constData(), owner, group), 0);
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
        WriteTextFile(u"new"_s, target, 1);
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        EXPECT_EQ(readBytes(target), "new");
        EXPECT_EQ(st.st_uid, owner) << std::oct << mode;
        EXPECT_EQ(st.st_gid, group) << std::oct << mode;
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    }
}

TEST_F(WriterTargets, KeepsTheAccessListAndTheOtherAttributesOfAFileItReplaces) {
    // An access list that lets one more user write (owner rw, nobody rw, group r, mask rw,
    // others r), as setfacl makes it, and a desktop's tag on the file.
    const QByteArray name = QFile::encodeName(target);
    const auto entry = [](int tag, int perm, quint32 id) {
        return bytesOf({tag & 0xFF, tag >> 8, perm, 0, int(id & 0xFF), int((id >> 8) & 0xFF),
                        int((id >> 16) & 0xFF), int(id >> 24)});
    };
    const quint32 noId = 0xFFFFFFFF;
    const QByteArray acl = bytesOf({2, 0, 0, 0}) + entry(0x01, 6, noId) + entry(0x02, 6, 65534) +
                           entry(0x04, 4, noId) + entry(0x10, 6, noId) + entry(0x20, 4, noId);
    const QByteArray tag = "work,family";
    writeBytes(target, "old");
    ASSERT_EQ(
        ::setxattr(name.constData(), "system.posix_acl_access", acl.constData(), acl.size(), 0), 0);
    ASSERT_EQ(::setxattr(name.constData(), "user.xdg.tags", tag.constData(), tag.size(), 0), 0);
    const auto attribute = [&](const char* key) {
        QByteArray value(256, '\0');
        const ssize_t n = ::getxattr(name.constData(), key, value.data(), value.size());
        return n < 0 ? QByteArray() : value.left(n);
    };
    const QByteArray aclBefore = attribute("system.posix_acl_access");
    const mode_t modeBefore = modeOf(target);
    for (bool unnamed : {true, false}) {
        textio::setUnnamedTemporaryFiles(unnamed);
        WriteTextFile(u"new"_s, target, 1);
        EXPECT_EQ(readBytes(target), "new");
        EXPECT_EQ(attribute("system.posix_acl_access"), aclBefore) << unnamed;
        EXPECT_EQ(attribute("user.xdg.tags"), tag) << unnamed;
        EXPECT_EQ(modeOf(target), modeBefore) << unnamed;
    }
    textio::setUnnamedTemporaryFiles(true);
}

TEST_F(WriterTargets, ASymlinkThatLeadsNowhereIsRefused) {
    const QString elsewhere = temp.mkdir(u"elsewhere"_s);
    const QString chained = temp.file(u"first.vcf"_s);
    ASSERT_TRUE(QFile::link(u"second.vcf"_s, chained));
    const struct {
        const char* name;
        QString linkText;  // what the link holds
        QString missing;   // the path that does not exist, as the report names it
    } cases[] = {
        {"absolute", elsewhere + u"/created.vcf"_s, elsewhere + u"/created.vcf"_s},
        {"relative", u"elsewhere/created.vcf"_s, temp.file(u"elsewhere/created.vcf"_s)},
        {"into a missing folder", u"nowhere/created.vcf"_s, temp.file(u"nowhere/created.vcf"_s)},
        {"to a link that leads nowhere", u"first.vcf"_s, temp.file(u"second.vcf"_s)},
    };
    const QString link = temp.file(u"link.vcf"_s);
    for (const auto& c : cases) {
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(c.linkText, link));
        for (int piece : {1, 2}) {
            EXPECT_EQ(
                failureOf([&] { WriteTextFile(u"made"_s, link, piece); }),
                u"Cannot write \"%1\": it is a symbolic link to \"%2\", which does not exist"_s.arg(
                    link, c.missing))
                << c.name << " piece " << piece;
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << c.name;
        EXPECT_EQ(folderEntries(elsewhere), QStringList()) << c.name;
        EXPECT_EQ(folderEntries(temp.path()),
                  (QStringList{u"elsewhere"_s, u"first.vcf"_s, u"link.vcf"_s}))
            << c.name;
    }
}

TEST_F(WriterTargets, ALinkAnotherUserPutInASharedFolderIsNotFollowed) {
    // In a folder everyone may write to (sticky, as /tmp), a link someone else made must not
    // lead the write to a file of theirs choosing; the system's own rule for following links.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can make a link that another user owns";
    }
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t other = nobody ? nobody->pw_uid : 65534;
    const QString victim = temp.write(u"victim.vcf"_s, "theirs");
    const struct {
        const char* name;
        mode_t folderMode;
        uid_t linkOwner;
        uid_t folderOwner;
        bool followed;
    } cases[] = {
        {"another user's link in a shared folder", 01777, other, 0, false},
        {"the writer's own link there", 01777, 0, 0, true},
        {"the folder owner's link there", 01777, other, other, true},
        {"another user's link in a folder without the sticky bit", 0777, other, 0, true},
    };
    for (const auto& c : cases) {
        writeBytes(victim, "theirs");
        const QString shared = temp.mkdir(u"shared"_s);
        const QString link = shared + u"/card.vcf"_s;
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(victim, link));
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), c.linkOwner, gid_t(-1)), 0);
        ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), c.folderOwner, gid_t(-1)), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), c.folderMode), 0);
        const QString failure = failureOf([&] { WriteTextFile(u"x"_s, link, 1); });
        if (c.followed) {
            EXPECT_EQ(failure, QString()) << c.name;
            EXPECT_EQ(readBytes(victim), "x") << c.name;
        } else {
            EXPECT_EQ(failure,
                      u"Cannot write \"%1\": it is a symbolic link that another user "
                      "made in a folder everyone may write to"_s.arg(link))
                << c.name;
            EXPECT_EQ(readBytes(victim), "theirs") << c.name;
        }
        EXPECT_EQ(folderEntries(shared), QStringList{u"card.vcf"_s}) << c.name;
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << c.name;
    }
}

TEST_F(WriterTargets, RefusesTargetsThatAreNotPlainWritableFiles) {
    const QString folder = temp.mkdir(u"folder.vcf"_s);
    EXPECT_EQ(failureOf([&] { WriteTextFile(u"x"_s, folder, 1); }),
              u"Cannot write \"%1\": Is a directory"_s.arg(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    const QString missingFolder = temp.file(u"nowhere/out.vcf"_s);
    EXPECT_EQ(failureOf([&] { WriteTextFile(u"x"_s, missingFolder, 1); }),
              u"Cannot write \"%1\": No such file or directory"_s.arg(missingFolder));

    // A name cut short at a NUL would be another file; an empty name is no file at all.
    writeBytes(target, "old");
    for (const QString& bad : {target + QChar(0) + u"x"_s, QString()}) {
        for (int piece : {1, 2}) {
            EXPECT_EQ(failureOf([&] { WriteTextFile(u"x"_s, bad, piece); }),
                      u"Cannot write \"%1\": No such file or directory"_s.arg(bad))
                << "piece " << piece;
        }
    }
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(folderEntries(temp.path()).filter(u".out"_s), QStringList());
}

TEST_F(WriterTargets, AReadOnlyFileIsRefusedEvenInAFolderThatTakesNewFiles) {
    // The folder would let the new content replace the file: only the file's own bits stop it.
    writeBytes(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(temp.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
    const QString expected = u"Cannot write \"%1\": Permission denied"_s.arg(target);
    for (int piece : {1, 2}) {
        const int result = inChildAsNobody([&] {
            return failureOf([&] { WriteTextFile(u"x"_s, target, piece); }) == expected ? 0 : 1;
        });
        EXPECT_EQ(result, 0) << "piece " << piece;
    }
    EXPECT_EQ(readBytes(target), "old");
    // A file that allows writing is replaced by the same user: naming the temporary file for
    // the rename takes no rights beyond the folder's.
    const QString open = temp.write(u"open.vcf"_s, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0666), 0);
    EXPECT_EQ(inChildAsNobody([&] {
                  return failureOf([&] { WriteTextFile(u"x"_s, open, 1); }).isEmpty() ? 0 : 1;
              }),
              0);
    EXPECT_EQ(readBytes(open), "x");
    EXPECT_EQ(folderEntries(temp.path()), (QStringList{u"open.vcf"_s, u"out.vcf"_s}));
}
