/*
 * Checks the round trip of the sample files: their paths are joined with bars, scrambled, kept in
 * the settings, and later read back to fill the file list. The scrambler is tested first by
 * itself, then saving and loading through a temporary program folder, then the cutting of the
 * joined text into paths. SaveSampleSnapshot has to run before LoadSampleFiles can list anything,
 * and both go by the program folder set at that time. The last test reads the sample cards in the
 * source tree.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include "Desktop.h"
#include "Failure.h"
#include "FakeDialogs.h"
#include "FakeShell.h"
#include "FileList.h"
#include "FileListView.h"
#include "SampleFiles.h"
#include "SampleScrambler.h"
#include "SettingsSandbox.h"
#include "TestFiles.h"

namespace {

TEST(SampleScrambler, KeyIsEightLowerCaseLetters) {
    ASSERT_EQ(ScrambleKey.size(), 8);
    // Letters have the codes 97 to 122, so the largest sum is 255 + 122 = 377. Taking 255 off once
    // always brings a sum above 255 back into 1 to 122, and never to 0.
    for (QChar c : ScrambleKey) {
        EXPECT_TRUE(c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    }
}

TEST(SampleScrambler, AddsTheKeysCodesAndLoses255AboveIt) {
    const QString key = QStringLiteral("aaaaaaab");  // 97, and 98 at the eighth place
    const struct {
        char16_t plain, scrambled;
    } cases[] = {
        {u'A', u'\u00a2'},       // 65 + 97 = 162
        {u'\u00ff', u'a'},       // 255 + 97 = 352, less 255: 97
        {u'\u017e', u'\u00ff'},  // z with caron is code 158: 158 + 97 = 255 stays
        {u'\u001f', u'\u20ac'},  // 31 + 97 = 128, the code of the euro sign
        {u'\u009d', u'\u00fe'},  // the open code 157: 157 + 97 = 254
    };
    // Each text is one character long, so it meets only the first letter of the key, 97.
    for (const auto& c : cases) {
        EXPECT_EQ(ScrambleText(QString(QChar(c.plain)), key), QString(QChar(c.scrambled)))
            << int(c.plain);
    }
    // The key repeats: its eighth letter meets the eighth character, its first again the ninth.
    EXPECT_EQ(ScrambleText(QString(9, QLatin1Char('A')), key),
              QString(7, QChar(u'\u00a2')) + QChar(u'\u00a3') + QChar(u'\u00a2'));
}

TEST(SampleScrambler, EveryTextComesBack) {
    QString everyCode;
    // Begins at 1, since the scrambled codes run from 1 to 255 and 0 is not among them.
    for (int code = 1; code <= 255; ++code) {
        everyCode += QChar(char16_t(code));
    }
    const QString texts[] = {
        QString(),
        everyCode,
        QStringLiteral("/home/ann/Quorvane/Samples/Ren\u00e9e Dupr\u00e9.vcf|/x/\u20ac\u2013.vcf"),
        // Characters windows-1252 cannot hold: a folder named in Japanese, an emoji, U+009E.
        QStringLiteral("/opt/\u65e5\u672c/Samples/a.vcf|/opt/\U0001F600/b.vcf|\u009e\u0000"),
    };
    for (const QString& text : texts) {
        const QString scrambled = ScrambleText(text, ScrambleKey);
        // One 16-bit unit goes in and one comes out, so even an emoji keeps its two units and the
        // length limit is the same in both directions.
        EXPECT_EQ(scrambled.size(), text.size());
        // The empty text scrambles to itself, so it must be left out of the check for a
        // difference.
        if (text.size() > 3) {
            EXPECT_NE(scrambled, text);
        }
        EXPECT_EQ(UnscrambleText(scrambled, ScrambleKey), text);
    }
}

TEST(SampleScrambler, LongestTextIs32766Characters) {
    const QString longest(MaxScrambleLength, QLatin1Char('x'));
    EXPECT_EQ(UnscrambleText(ScrambleText(longest, ScrambleKey), ScrambleKey), longest);
    const QString tooLong(MaxScrambleLength + 1, QLatin1Char('x'));
    // A text one character over the limit is refused by an exception and not cut short, in both
    // directions.
    EXPECT_THROW(ScrambleText(tooLong, ScrambleKey), Failure);
    EXPECT_THROW(UnscrambleText(tooLong, ScrambleKey), Failure);
}

// A program folder of its own with a "Samples" folder, an empty store, and the fakes.
class SampleFilesTest : public ::testing::Test {
protected:
    // The constructor body runs after the members below are built, so the temporary folder already
    // exists. The destructor body runs before they are destroyed, so the program folder is reset
    // while that folder is still there.
    SampleFilesTest() { setProgramFolder(program.path()); }
    ~SampleFilesTest() override { setProgramFolder(QString()); }

    // Returns the full path for comparison with snapshot and list entries. The tests do not create
    // "Samples" beforehand; they rely on write to do it.
    QString sample(const QString& name) {
        return program.write(QStringLiteral("Samples/") + name, "BEGIN:VCARD\r\nEND:VCARD\r\n");
    }
    // When the key is absent, the word "absent" itself is unscrambled and matches no path. Tests
    // for an empty snapshot therefore read the store directly.
    QString storedSnapshot() const {
        return UnscrambleText(
            settings.store().read(SettingsKey::Snapshot, QStringLiteral("absent")), ScrambleKey);
    }
    QStringList entries() const {
        QStringList texts;
        // Entries are numbered from 1, so the count itself is the last valid index.
        for (int i = 1; i <= FileList::count(list); ++i) {
            texts << FileList::entryText(list, i);
        }
        return texts;
    }

    TempFolder program;
    SettingsSandbox settings;
    FakeDialogs fakeDialogs;
    FakeShell fakeShell;
    FileListView list;
};

// A snapshot stored by an earlier start must still be read after an update: the key and the
// scrambling are part of the user's settings file, kept here as that start wrote it.
TEST_F(SampleFilesTest, ASnapshotStoredByAnEarlierStartStillReads) {
    const QString copy = program.file(QStringLiteral("stored.ini"));
    ASSERT_TRUE(QFile::copy(
        QStringLiteral(QUORVANE_SOURCE_DIR "/tests/lists/data/snapshot-stored.ini"), copy));
    // Works on a copy, so the data file in the source tree stays as it is. While this file is in
    // use, storedSnapshot() reads from it; the sandbox's own file is put back at the end.
    SettingsStore::useFile(copy);
    // The expected paths are written out because a plain round trip could not notice a changed
    // key: the same new key would both scramble and unscramble.
    EXPECT_EQ(storedSnapshot(), QString::fromUtf16(u"/opt/quorvane/Samples/Anna M\u00fcller.vcf|"
                                                   u"/opt/quorvane/Samples/\u65e5\u672c.vcf|"
                                                   u"/opt/quorvane/Samples/~plain card.vcf"));
    SettingsStore::useFile(settings.iniPath());
}

TEST_F(SampleFilesTest, SnapshotHoldsEveryFileOfSamplesButNoFolder) {
    const QString b = sample(QStringLiteral("b.vcf"));
    const QString hidden = sample(QStringLiteral(".hidden.vcf"));
    const QString a = sample(QStringLiteral("a.vcf"));
    program.mkdir(QStringLiteral("Samples/folder.vcf"));
    SaveSampleSnapshot();
    // The files were made in the order b, hidden, a, but the snapshot lists them by name, with the
    // dot before the letters. The folder is left out although its name ends in .vcf.
    EXPECT_EQ(storedSnapshot(), QStringList({hidden, a, b}).join(QLatin1Char('|')));
    EXPECT_NE(settings.store().read(SettingsKey::Snapshot, QString()), storedSnapshot());
}

TEST_F(SampleFilesTest, MissingOrEmptySamplesFolderStoresTheEmptyText) {
    SaveSampleSnapshot();
    // The default "absent" tells a stored empty text from a key that was never written. The first
    // save runs without a Samples folder, the second with an empty one.
    EXPECT_EQ(settings.store().read(SettingsKey::Snapshot, QStringLiteral("absent")), QString());
    program.mkdir(QStringLiteral("Samples"));
    SaveSampleSnapshot();
    EXPECT_EQ(settings.store().read(SettingsKey::Snapshot, QStringLiteral("absent")), QString());
}

TEST_F(SampleFilesTest, LoadAppendsTheSnapshotsFilesThatStillExistOnce) {
    const QString a = sample(QStringLiteral("a.vcf"));
    const QString b = sample(QStringLiteral("b.vcf"));
    const QString c = sample(QStringLiteral("c.vcf"));
    SaveSampleSnapshot();
    QFile::remove(b);
    sample(QStringLiteral("later.vcf"));  // not in the snapshot
    FileList::append(list, c.toUpper());  // differs in letter case only: not the same entry
    LoadSampleFiles(list);
    LoadSampleFiles(list);
    // The snapshot holds a, b and c. The first load drops b, which is gone, and adds a and c after
    // the upper-case entry; the second finds both listed and adds nothing.
    EXPECT_EQ(entries(), (QStringList{c.toUpper(), a, c}));
    // The question comes every time, with Yes and No, no icon and the program's title.
    ASSERT_EQ(fakeDialogs.shown.size(), 2);
    for (const FakeDialogs::Shown& shown : fakeDialogs.shown) {
        EXPECT_EQ(shown.text,
                  QStringLiteral("Would you like this software to open the folder where these "
                                 "sample files are stored (so that you can view them before "
                                 "working with them)?"));
        EXPECT_EQ(shown.buttons, MessageButtons::YesNo);
        EXPECT_EQ(shown.icon, MessageIcon::None);
        EXPECT_EQ(shown.caption, AppTitle());
    }
    // No answer was queued, and the folder opens only on Yes.
    EXPECT_TRUE(fakeShell.folders.isEmpty());
}

TEST_F(SampleFilesTest, YesOpensTheSamplesFolder) {
    fakeDialogs.answerNextMessage(MessageAnswer::Yes);
    LoadSampleFiles(list);
    // No snapshot was saved and there is no Samples folder, yet Yes still hands its path to the
    // shell: opening does not depend on there being files to list.
    EXPECT_EQ(FileList::count(list), 0);
    EXPECT_EQ(fakeShell.folders, QStringList{program.path() + QStringLiteral("/Samples/")});
}

TEST_F(SampleFilesTest, PathsOutsideTheWesternCodePageSurviveTheSnapshot) {
    TempFolder parent;
    const QString folder = parent.mkdir(QStringLiteral("Quorvane \u65e5\u672c \u0160\u20ac"));
    // Replaces the folder the fixture set; its destructor resets whichever one is in force.
    setProgramFolder(folder);
    const QString path = parent.write(
        QStringLiteral("Quorvane \u65e5\u672c \u0160\u20ac/Samples/Zo\u00eb \U0001F600.vcf"), "x");
    SaveSampleSnapshot();
    LoadSampleFiles(list);
    // A character lost on the way would give a path that does not exist, and loading drops such
    // paths, so the list would stay empty.
    EXPECT_EQ(entries(), QStringList{path});
}

TEST(SnapshotPaths, APathThatHoldsABarStaysWhole) {
    const QString samples = QStringLiteral("/opt/q|r/Samples");
    // A bar parts two paths only where a new path begins, so the bar in "a|b.vcf" stays. In
    // "/opt/q|/Samples" a slash follows a bar inside the path, so "bar, then slash" alone would
    // cut it in two; knowing the samples folder prevents that. For paths from another folder that
    // simpler rule does apply: "/old/Samples/a|b.vcf|/old/Samples/c.vcf" is cut only before the
    // second "/old".
    const struct {
        const char* name;
        QString samples;
        QString snapshot;
        QStringList paths;
    } cases[] = {
        {"empty", samples, QString(), {}},
        {"one path",
         samples,
         QStringLiteral("/opt/q|r/Samples/a.vcf"),
         {QStringLiteral("/opt/q|r/Samples/a.vcf")}},
        {"bars in the folder and in names",
         samples,
         QStringLiteral("/opt/q|r/Samples/a|b.vcf|/opt/q|r/Samples/|c|.vcf|/opt/q|r/Samples/d.vcf"),
         {QStringLiteral("/opt/q|r/Samples/a|b.vcf"), QStringLiteral("/opt/q|r/Samples/|c|.vcf"),
          QStringLiteral("/opt/q|r/Samples/d.vcf")}},
        {"a folder name that ends with a bar",
         QStringLiteral("/opt/q|/Samples"),
         QStringLiteral("/opt/q|/Samples/a.vcf|/opt/q|/Samples/b.vcf"),
         {QStringLiteral("/opt/q|/Samples/a.vcf"), QStringLiteral("/opt/q|/Samples/b.vcf")}},
        // Taken by a start in another folder: a path still begins with "/".
        {"another program folder",
         samples,
         QStringLiteral("/old/Samples/a|b.vcf|/old/Samples/c.vcf"),
         {QStringLiteral("/old/Samples/a|b.vcf"), QStringLiteral("/old/Samples/c.vcf")}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SnapshotPaths(c.snapshot, c.samples), c.paths) << c.name;
    }
}

TEST_F(SampleFilesTest, SamplesWhosePathsHoldABarAreLoaded) {
    TempFolder parent;
    const QString folder = parent.mkdir(QStringLiteral("Quorvane|2"));
    setProgramFolder(folder);
    const QString bar = parent.write(QStringLiteral("Quorvane|2/Samples/Ann|Lee.vcf"), "x");
    const QString plain = parent.write(QStringLiteral("Quorvane|2/Samples/plain.vcf"), "x");
    SaveSampleSnapshot();
    LoadSampleFiles(list);
    QStringList expected{bar, plain};
    QStringList listed = entries();
    // Both lists are sorted because this test asks which paths arrive whole, not in what order.
    expected.sort();
    listed.sort();
    EXPECT_EQ(listed, expected);
}

// The shipped samples keep their exact bytes: a mark or none, CR LF after every line.
TEST(ShippedSamples, AreWholeVCardsInTheirOwnEncodings) {
    const QDir samples(QStringLiteral(QUORVANE_SOURCE_DIR "/Samples"));
    const QStringList names = samples.entryList(QDir::Files);
    // Without this an empty or wrong folder would let the loop pass with nothing checked.
    ASSERT_GE(names.size(), 4);
    QSet<QStringDecoder::Encoding> encodings;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = readBytes(samples.filePath(name));
        const std::optional<QStringConverter::Encoding> marked =
            QStringConverter::encodingForData(bytes);
        // Bytes without a mark are taken as Latin-1, where every byte stands for a character, so
        // decoding cannot fail.
        const auto encoding = marked.value_or(QStringConverter::Latin1);
        encodings.insert(encoding);
        QString text = QStringDecoder(encoding)(bytes);
        // A mark left in the decoded text would come before "BEGIN:VCARD" and make the check of
        // the start fail.
        if (text.startsWith(QChar(0xFEFF))) {
            text.remove(0, 1);
        }
        EXPECT_TRUE(name.endsWith(QStringLiteral(".vcf")));
        EXPECT_TRUE(text.startsWith(QStringLiteral("BEGIN:VCARD\r\n")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("END:VCARD\r\n")));
        // Every CR LF holds one line feed, so equal counts mean that no line feed stands alone.
        EXPECT_EQ(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
    }
    // All samples without a mark share the one Latin-1 entry, so three encodings require at least
    // two samples with different marks.
    EXPECT_GE(encodings.size(), 3);
}

}  // namespace
