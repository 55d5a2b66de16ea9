/*
 * Runs the replace procedures with pieces of 16 characters, so that small inputs are cut many
 * times, and uses the hook called between pieces to interfere mid-file. Through it the tests count
 * pieces, stop a run, change the input on disk or load another file, then compare the bytes left
 * on disk. Piece size and hook outlive a test, so the fixture puts both back afterwards.
 */
#include <QFile>

#include "ReplaceFixture.h"
#include "TextSource.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Pieces of a few characters, and a hook between them that the test sets.
class Pieces : public ReplaceFixture {
protected:
    void SetUp() override {
        ReplaceFixture::SetUp();
        saved = pieceCharacters();
        setPieceCharacters(16);
    }
    void TearDown() override {
        // The hooks capture locals of the test body by reference, and those are gone by now, so
        // the hook has to be removed before anything else can call it.
        setPieceHook(nullptr);
        setPieceCharacters(saved);
    }
    qsizetype saved = 0;
};

// The number after 0100 makes each card different, so a lost, repeated or swapped piece shows in a
// comparison of bytes.
QByteArray cards(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        bytes += "BEGIN:VCARD\r\nTEL;TYPE=CELL:0100 " + QByteArray::number(i) + "\r\nEND:VCARD\r\n";
    }
    return bytes;
}

}  // namespace

TEST_F(Pieces, TheHookRunsBetweenPiecesAndTheResultIsTheWholeTextsResult) {
    int calls = 0;
    setPieceHook([&] {
        ++calls;
        return true;
    });
    const QByteArray bytes = cards(50);
    const QString path = input(u"c.vcf"_s, bytes);
    // The second set works on the first one's result: CELL:0100 becomes CELL:00100 and then
    // CELL:01, wherever a cut between pieces falls.
    ReplaceTextInFileCombo(overOriginal, path, {u"CELL:0"_s, u"0100"_s}, {u"CELL:00"_s, u"1"_s});
    EXPECT_EQ(readBytes(path), QByteArray(bytes).replace("CELL:0", "CELL:00").replace("0100", "1"));
    // The 50 cards are 10 of 46 bytes and 40 of 47, 2340 in all, so pieces of 16 characters need
    // at least 146 calls.
    EXPECT_GE(calls, bytes.size() / 16);
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

// Closing the program mid-file: the hook says stop, and the file is left exactly as it was.
TEST_F(Pieces, AHookThatSaysStopLeavesTheFileAsItWasWithNothingBesideIt) {
    const QByteArray bytes = cards(50);
    const struct {
        const char* name;
        std::function<void(const OutputOptions&, const QString&)> run;
    } procedures[] = {
        {"whole", [](auto& o, auto& p) { ReplaceTextInFile(o, p, u"CELL"_s, u"MOBILE"_s); }},
        {"sets", [](auto& o, auto& p) { ReplaceTextInFileCombo(o, p, {u"CELL"_s}, {u"M"_s}); }},
        {"fields", [](auto& o, auto& p) { ReplaceTextInFileFieldOnly(o, p, u"CELL"_s, u"M"_s); }},
        {"values", [](auto& o, auto& p) { ReplaceTextInFileDataOnly(o, p, u"0100"_s, u"1"_s); }},
    };
    for (const auto& procedure : procedures) {
        int calls = 0;
        setPieceHook([&] { return ++calls < 40; });
        const QString path = input(u"c.vcf"_s, bytes);
        procedure.run(overOriginal, path);
        EXPECT_EQ(readBytes(path), bytes) << procedure.name;
        // Exactly 40 means that no call follows the one that said stop. The counter is not reset,
        // so the run into the output folder gets 41 and is stopped at its first call.
        EXPECT_EQ(calls, 40) << procedure.name;
        procedure.run(intoFolder, path);
        EXPECT_EQ(folderEntries(outFolder), QStringList()) << procedure.name;
        EXPECT_EQ(folderEntries(temp.file(u"in"_s)), QStringList{u"c.vcf"_s}) << procedure.name;
    }
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

TEST_F(Pieces, BytesAnotherProgramAddsMidRunAreKeptAndReported) {
    const QByteArray bytes = cards(50);
    const QString path = input(u"c.vcf"_s, bytes);
    bool appended = false;
    setPieceHook([&] {
        // The hook runs many times, but the line must be added only once for the comparison below
        // to hold.
        if (!appended) {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::Append));
            file.write("NOTE:added\r\n");
            appended = true;
        }
        return true;
    });
    ReplaceTextInFile(overOriginal, path, u"CELL"_s, u"MOBILE"_s);
    EXPECT_EQ(readBytes(path), bytes + "NOTE:added\r\n");
    ASSERT_EQ(fake.errorReports().size(), 1);
    EXPECT_TRUE(fake.errorReports()[0].contains(u"was changed by another program"_s));
}

// What runs during the hook may load another file; the result keeps its own file's encoding.
TEST_F(Pieces, ALoadDuringTheHookDoesNotChangeTheResultsEncoding) {
    // The list is UTF-16 while the card file has no mark, so each load switches the shared state
    // mid-run; the new character must still go out as the single byte E9.
    const QString other = input(u"list.txt"_s, fileIn(TextMark::Utf16Be, u"/a.vcf\r\n"_s));
    setPieceHook([&] {
        LoadFileLines(other);
        return true;
    });
    const QByteArray bytes = cards(20);
    const QString path = input(u"c.vcf"_s, bytes);
    ReplaceTextInFileDataOnly(overOriginal, path, u"0100"_s, u"\u00e9"_s);
    EXPECT_EQ(readBytes(path), QByteArray(bytes).replace("0100", "\xE9"));
}
