// The round trip: a whole-text replace whose find text does not occur, a set replace with no
// sets, and the writer fed the loaded text in two pieces must give back the input byte for
// byte, or (for a file that is not valid in its encoding) refuse it with one report and leave
// the target as it was.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "FuzzSupport.h"
#include "ReferenceCodec.h"
#include "ReplaceText.h"
#include "TextFileAccess.h"
#include "TextSource.h"

namespace {

// Nothing but the one file may stay behind in a folder: no temporary file of a failed write.
void checkFolderHolds(const QString& folder, int files) {
    FUZZ_CHECK(FuzzScratch::entries(folder).size() == files, "a stray file was left behind");
}

void checkOutcome(const QByteArray& input, const std::optional<QByteArray>& output, bool valid,
                  const FuzzScratch& scratch, const char* where) {
    if (valid) {
        FUZZ_CHECK(scratch.reports.count == 0, where);
        FUZZ_CHECK(output && *output == input, where);
    } else {
        FUZZ_CHECK(scratch.reports.count == 1, where);
    }
}

// The writer alone: the loaded text written back in two pieces (cut between two characters)
// gives the input again, mark once at the front.
void checkPieceWriter(const QByteArray& input, const QString& path, const FuzzScratch& scratch) {
    const QString target = scratch.outputFolder() + QStringLiteral("/pieces.vcf");
    try {
        QStringList blocks;
        LoadFileBlocks(path, blocks);
        const QString text = blocks.join(QString());
        qsizetype cut = text.size() / 2;
        if (cut > 0 && text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate())
            ++cut;
        WriteTextFile(text.left(cut), target, 1);
        WriteTextFile(text.mid(cut), target, 2);
    } catch (const Failure& failure) {
        fuzzFault("WriteTextFile refused a text it had loaded", failure.description);
    }
    FUZZ_CHECK(readFileBytes(target) == input, "WriteTextFile's two pieces are not the input");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzScratch& scratch = FuzzScratch::instance();
    scratch.reset();
    InputReader reader(data, size);
    const std::uint8_t mode = reader.byte();
    const QByteArray input = buildFile(mode, reader.rest());
    // Pieces of 1 to 16 characters, so that every cut between two pieces is met.
    setPieceCharacters(1 + (mode >> 4));
    const bool valid = referenceDecodeFile(input).has_value();
    const QString path = scratch.inputPath();
    writeFileBytes(path, input);

    // Longer than the whole text, so it cannot occur; two lines, each with its replacement.
    const QString absent(input.size() + 1, QLatin1Char('\x01'));
    const QString find = absent + QStringLiteral("\r\n") + absent;
    const FixedOutputOptions intoFolder(OutputPlacement::IntoOutputFolder, scratch.outputFolder());
    ReplaceTextInFile(intoFolder, path, find, QStringLiteral("a\r\nb"));
    const std::optional<QByteArray> written = readFileBytes(scratch.outputPath());
    checkOutcome(input, written, valid, scratch, "ReplaceTextInFile did not give the input back");
    FUZZ_CHECK(readFileBytes(path) == input, "ReplaceTextInFile changed its input file");
    if (!valid)
        FUZZ_CHECK(!written, "a refused file still produced an output file");
    checkFolderHolds(scratch.outputFolder(), valid ? 1 : 0);

    // Over the original: the file itself must come back unchanged, refused or not.
    scratch.reports = ReportCounter();
    const FixedOutputOptions overOriginal(OutputPlacement::OverOriginal, QString());
    ReplaceTextInFileCombo(overOriginal, path, {}, {});
    const std::optional<QByteArray> rewritten = readFileBytes(path);
    checkOutcome(input, rewritten, valid, scratch, "ReplaceTextInFileCombo changed the file");
    FUZZ_CHECK(rewritten == input, "ReplaceTextInFileCombo changed the file it refused");
    checkFolderHolds(scratch.inputFolder(), 1);
    if (valid)
        checkPieceWriter(input, path, scratch);
    return 0;
}
