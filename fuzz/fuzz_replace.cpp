// The four replace procedures with arbitrary find and replacement texts on arbitrary files.
// The output must be the model's text in the input's own encoding and nothing else (so never
// two encodings in one file); a text the encoding cannot hold, or an input that is not valid in
// its encoding, is refused and the target is left as it was. A file in which nothing was
// replaced keeps its bytes: over the original it is not touched, elsewhere it is copied.
//
// Input: flags, file mode (FuzzInput.h), find length, replacement length, find bytes,
// replacement bytes, file data. Flags: bits 0-1 the procedure; bit 2 texts as UTF-16 units
// instead of UTF-8; bit 3 results into the output folder instead of over the original; bit 4
// an older file already stands at the output path; bits 5-7 the engine's piece size (0: its own,
// else 1 to 64 characters), so that every cut between two pieces is met.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "FuzzSupport.h"
#include "ReferenceCodec.h"
#include "ReplaceModel.h"
#include "ReplaceText.h"
#include "TextSource.h"

namespace {

// The set lists: texts cut at U+0001, the replacements padded or cut to the number of finds.
ReplaceTexts textsFor(Procedure procedure, const QString& find, const QString& replacement) {
    ReplaceTexts texts{find, replacement, {}, {}};
    if (procedure == Procedure::Sets && !find.isEmpty()) {
        texts.findTexts = find.split(QChar(1));
        texts.replaceTexts = replacement.split(QChar(1));
        texts.replaceTexts.resize(texts.findTexts.size());
    }
    return texts;
}

void runProcedure(Procedure procedure, const OutputOptions& options, const QString& path,
                  const ReplaceTexts& texts) {
    switch (procedure) {
        case Procedure::Whole:
            ReplaceTextInFile(options, path, texts.find, texts.replacement);
            break;
        case Procedure::Sets:
            ReplaceTextInFileCombo(options, path, texts.findTexts, texts.replaceTexts);
            break;
        case Procedure::FieldsOnly:
            ReplaceTextInFileFieldOnly(options, path, texts.find, texts.replacement);
            break;
        case Procedure::ValuesOnly:
            ReplaceTextInFileDataOnly(options, path, texts.find, texts.replacement);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzScratch& scratch = FuzzScratch::instance();
    scratch.reset();
    InputReader reader(data, size);
    const std::uint8_t flags = reader.byte();
    const std::uint8_t fileMode = reader.byte();
    const std::uint8_t findLength = reader.byte();
    const std::uint8_t replacementLength = reader.byte();
    const bool utf16Units = flags & 4;
    const QString find = textFromBytes(reader.take(findLength), utf16Units);
    const QString replacement = textFromBytes(reader.take(replacementLength), utf16Units);
    const QByteArray input = buildFile(fileMode, reader.rest());

    static const qsizetype ownPieceSize = pieceCharacters();
    const int pieceBits = flags >> 5;
    setPieceCharacters(pieceBits == 0 ? ownPieceSize : qsizetype(1) << (pieceBits - 1));
    const auto procedure = static_cast<Procedure>(flags & 3);
    const bool intoFolder = flags & 8;
    const QString path = scratch.inputPath();
    const QString target = intoFolder ? scratch.outputPath() : path;
    writeFileBytes(path, input);
    if (intoFolder && (flags & 16))
        writeFileBytes(target, QByteArray("BEGIN:VCARD\r\nEND:VCARD\r\n"));
    const std::optional<QByteArray> before = readFileBytes(target);

    const ReplaceTexts texts = textsFor(procedure, find, replacement);
    const FixedOutputOptions options(
        intoFolder ? OutputPlacement::IntoOutputFolder : OutputPlacement::OverOriginal,
        scratch.outputFolder());
    runProcedure(procedure, options, path, texts);
    const std::optional<QByteArray> after = readFileBytes(target);
    const int reports = scratch.reports.count;

    FUZZ_CHECK(FuzzScratch::entries(scratch.outputFolder()).size() <= 1, "a stray output file");
    FUZZ_CHECK(FuzzScratch::entries(scratch.inputFolder()).size() == 1, "a stray input file");
    if (intoFolder)
        FUZZ_CHECK(readFileBytes(path) == input, "the input file changed");

    const TextMark mark = referenceEncoding(input);
    const std::optional<QString> text = referenceDecode(input.mid(markBytes(mark).size()), mark);
    if (!text) {
        FUZZ_CHECK(reports == 1, "an invalid input was not refused with one report");
        FUZZ_CHECK(after == before, "a refused input still changed the target");
        return 0;
    }
    const ModelResult model = modelProcedure(procedure, *text, texts);
    if (!model.replaced) {
        FUZZ_CHECK(reports == model.lookupFailures, "unexpected error reports");
        FUZZ_CHECK(after == input, "a file in which nothing was replaced did not keep its bytes");
        return 0;
    }
    const std::optional<QByteArray> body = referenceEncode(model.text, mark);
    if (!body) {
        FUZZ_CHECK(reports >= 1 && reports <= model.lookupFailures + 1,
                   "a text the encoding cannot hold was not refused with one report");
        FUZZ_CHECK(after == before, "a refused write still changed the target");
        return 0;
    }
    FUZZ_CHECK(reports == model.lookupFailures, "unexpected error reports");
    if (after != markBytes(mark) + *body)
        fuzzFault("the output is not the model's text in the input's encoding",
                  QStringLiteral("%1 in %2")
                      .arg(QLatin1String(procedureName(procedure)), QLatin1String(markName(mark))));
    return 0;
}
