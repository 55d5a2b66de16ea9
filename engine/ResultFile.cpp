#include <memory>
#include <optional>

#include "AtomicFile.h"
#include "Failure.h"
#include "TextCodec.h"
#include "TextFileAccess.h"

namespace {

bool syncBeforeRename = true;

// Encoded bytes wait here until there are enough for one large write() call.
constexpr qsizetype FlushSize = 1 << 20;

// The format of the writer: the file's own Unicode encoding when FileIsUnicode is set (UTF-16 LE
// when no exact mark is known), UTF-8 with its mark after a UTF-8 load, UTF-8 without one after
// such a load, windows-1252 otherwise.
TextMark writerFormat() {
    const EncodingState& state = encodingState();
    if (state.FileIsUnicode) {
        return textio::isUnicodeMark(state.mark) ? state.mark : TextMark::Utf16Le;
    }
    return state.mark == TextMark::Utf8 || state.mark == TextMark::Utf8Unmarked ? state.mark
                                                                                : TextMark::None;
}

}  // namespace

struct ResultFile::Impl {
    std::unique_ptr<textio::AtomicFile> file;
    std::optional<textio::TextEncoder> encoder;
    QByteArray buffer;
    // A write to this path failed: its later pieces must not be gathered.
    std::optional<QString> brokenPath;
    textio::FileIdentity expected;

    bool holds(const QString& path) const { return file && file->path() == path; }

    void start(const QString& path, bool keepOld) {
        discard();
        const TextMark format = writerFormat();
        auto next = std::make_unique<textio::AtomicFile>(path);
        next->expectUnchanged(expected);
        next->open(keepOld);
        file = std::move(next);
        encoder.emplace(format, path);
        if (!keepOld || !file->targetExisted()) {
            buffer = textio::markBytesOf(format);  // the file starts here
        }
    }

    void flush() {
        file->write(buffer.constData(), buffer.size());
        buffer.resize(0);
    }

    void finishAndCommit() {
        encoder->finish(buffer);
        flush();
        file->commit(syncBeforeRename);
        file.reset();
        encoder.reset();
        buffer.resize(0);
    }

    void discard() {
        file.reset();
        encoder.reset();
        buffer.resize(0);
    }
};

ResultFile::ResultFile() : impl_(new Impl) {}

ResultFile::~ResultFile() {
    delete impl_;
}

void ResultFile::write(const QString& text, const QString& path, int pieceNumber) {
    Impl& d = *impl_;
    try {
        if (pieceNumber > 1 && d.brokenPath && *d.brokenPath == path) {
            fail(QStringLiteral("Cannot write \"%1\": an earlier part of it could not be written, "
                                "so it was left as it was")
                     .arg(path));
        }
        if (d.file && !d.holds(path)) {
            d.finishAndCommit();  // the pieces gathered for another file are complete
        }
        if (pieceNumber <= 1) {
            d.brokenPath.reset();
            d.start(path, false);
        } else if (!d.file) {
            d.start(path, true);  // append to what the file holds now
        }
        d.encoder->encode(text, d.buffer);
        if (d.buffer.size() >= FlushSize) {
            d.flush();
        }
    } catch (const Failure&) {
        d.brokenPath = path;
        d.discard();
        throw;
    }
}

void ResultFile::expectUnchanged(const textio::FileIdentity& seenAtRead) {
    impl_->expected = seenAtRead;
    if (impl_->file) {
        impl_->file->expectUnchanged(seenAtRead);
    }
}

void ResultFile::commit() {
    Impl& d = *impl_;
    if (!d.file) {
        return;
    }
    try {
        d.finishAndCommit();
    } catch (const Failure&) {
        d.brokenPath = d.file ? std::optional(d.file->path()) : std::nullopt;
        d.discard();
        throw;
    }
}

void WriteTextFile(const QString& text, const QString& path, int pieceNumber) {
    ResultFile result;
    result.write(text, path, pieceNumber);
    result.commit();
}

void setSyncBeforeRename(bool sync) {
    syncBeforeRename = sync;
}

bool syncsBeforeRename() {
    return syncBeforeRename;
}
