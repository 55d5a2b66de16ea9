// The mark test, both loaders and the readers behind them on arbitrary bytes: a file reads as at
// least one line and one block, the blocks joined give the decoded text, and a file that is not
// valid in its encoding is refused with a Failure rather than read as something else.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "ReferenceCodec.h"
#include "ReplaceModel.h"
#include "TextFileAccess.h"

namespace {

// Runs a loader; true when it read the file, false when it refused it with a Failure.
template <class Load>
bool loads(Load&& load) {
    try {
        load();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

void checkState(TextMark mark) {
    const EncodingState& state = encodingState();
    FUZZ_CHECK(state.mark == mark, "the loader set another mark than the file's");
    FUZZ_CHECK(state.FileIsUtf8 == (mark == TextMark::Utf8), "FileIsUtf8 does not match the mark");
    FUZZ_CHECK(state.FileIsUnicode == isUnicodeMark(mark), "FileIsUnicode does not match the mark");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzScratch& scratch = FuzzScratch::instance();
    scratch.reset();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = scratch.inputPath();
    writeFileBytes(path, bytes);

    const TextMark mark = referenceEncoding(bytes);
    const std::optional<QString> text = referenceDecode(bytes.mid(markBytes(mark).size()), mark);

    FUZZ_CHECK(IsUnicodeFile(path) == isUnicodeMark(mark), "the mark test's result is wrong");
    FUZZ_CHECK(encodingState().FileIsUtf8 == (mark == TextMark::Utf8), "the mark test's flag");

    QStringList blocks;
    const bool blocksRead = loads([&] { LoadFileBlocks(path, blocks); });
    checkState(mark);
    FUZZ_CHECK(blocksRead == text.has_value(),
               text ? "a valid file was refused by LoadFileBlocks"
                    : "LoadFileBlocks read a file that is not valid in its encoding");
    if (blocksRead) {
        FUZZ_CHECK(!blocks.isEmpty(), "LoadFileBlocks gave no block");
        FUZZ_CHECK(blocks.join(QString()) == *text, "the blocks joined are not the file's text");
        FUZZ_CHECK(blocks == modelBlocks(*text, mark), "the blocks are cut in the wrong places");
    }

    QStringList lines;
    const bool linesRead = loads([&] { lines = LoadFileLines(path); });
    checkState(mark);
    FUZZ_CHECK(linesRead == text.has_value(),
               text ? "a valid file was refused by LoadFileLines"
                    : "LoadFileLines read a file that is not valid in its encoding");
    if (linesRead) {
        FUZZ_CHECK(!lines.isEmpty(), "LoadFileLines gave no line");
        for (const QString& line : lines)
            FUZZ_CHECK(!line.contains(QStringLiteral("\r\n")), "a line holds CR LF");
        FUZZ_CHECK(lines == modelLines(*text), "the lines are not the file's lines");
    }

    // The readers behind the loaders, called as the loaders would after the mark test.
    if (text) {
        if (mark == TextMark::Utf8) {
            FUZZ_CHECK(ReadFileUtf8(path) == *text, "ReadFileUtf8 differs from LoadFileBlocks");
            FUZZ_CHECK(ReadFileLinesUtf8(path) == lines, "ReadFileLinesUtf8 differs");
        } else {
            FUZZ_CHECK(ReadFileBlocks(path) == blocks, "ReadFileBlocks differs");
            FUZZ_CHECK(ReadFileLines(path) == lines, "ReadFileLines differs");
        }
        FUZZ_CHECK(SplitLines(*text) == text->split(QStringLiteral("\r\n")), "SplitLines");
    }
    return 0;
}
