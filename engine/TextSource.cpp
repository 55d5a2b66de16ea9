#include "TextSource.h"

#include <cstring>

#include "TextCodec.h"

namespace {

qsizetype charactersPerPiece = 1 << 18;
std::function<bool()> hookBetweenPieces;

bool holdsHighByte(QByteArrayView bytes) {
    for (char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80) {
            return true;
        }
    }
    return false;
}

// Without a mark the file is UTF-8 when all its bytes are valid UTF-8 and one is above 0x7F: a
// pass over the file decides before any text is used, since its last byte can still decide it.
// The buffer holds the first `held` bytes.
TextMark unmarkedEncoding(textio::FileReader& file, QByteArray& buffer, qsizetype held, bool hook) {
    bool high = false;
    qsizetype carry = 0;
    for (qsizetype got = held;;) {
        const QByteArrayView bytes(buffer.constData(), carry + got);
        bool broken = false;
        const qsizetype valid = textio::validUtf8Prefix(bytes, broken);
        if (broken || (got == 0 && valid < bytes.size())) {
            return TextMark::None;
        }
        high = high || holdsHighByte(bytes.first(valid));
        if (got == 0) {
            return high ? TextMark::Utf8Unmarked : TextMark::None;
        }
        carry = bytes.size() - valid;
        std::memmove(buffer.data(), buffer.constData() + valid, carry);
        got = file.read(buffer.data() + carry, buffer.size() - carry);
        if (hook) {
            pieceHookLetsGoOn();
        }
    }
}

// The bytes of a piece of `characters` characters, at most (UTF-8 may take fewer).
qsizetype bytesFor(TextMark encoding, qsizetype characters) {
    switch (encoding) {
        case TextMark::Utf16Le:
        case TextMark::Utf16Be:
            return characters * 2;
        case TextMark::Utf32Le:
        case TextMark::Utf32Be:
            return characters * 4;
        default:
            return characters;
    }
}

}  // namespace

qsizetype pieceCharacters() {
    return charactersPerPiece;
}

void setPieceCharacters(qsizetype characters) {
    charactersPerPiece = qMax<qsizetype>(1, characters);
}

void setPieceHook(std::function<bool()> hook) {
    hookBetweenPieces = std::move(hook);
}

bool pieceHookLetsGoOn() {
    return !hookBetweenPieces || hookBetweenPieces();
}

TextSource::TextSource(const QString& path, bool hookDuringTest) {
    EncodingState& state = encodingState();
    state.FileIsUtf8 = false;
    file_ = std::make_unique<textio::FileReader>(path);
    // The first bytes for the mark test; a larger file without a mark is read through once more.
    buffer_.resize(qMax<qsizetype>(bytesFor(TextMark::Utf32Le, pieceCharacters()), 1 << 16));
    end_ = file_->read(buffer_.data(), buffer_.size());
    ended_ = end_ < buffer_.size();
    TextMark mark = textio::markOf(QByteArrayView(buffer_).first(qMin<qsizetype>(end_, 4)), end_);
    if (mark == TextMark::None && ended_) {
        mark =
            textio::unmarkedEncodingOf(QByteArrayView(buffer_).first(end_));  // all of it is here
    } else if (mark == TextMark::None) {
        mark = unmarkedEncoding(*file_, buffer_, end_, hookDuringTest);
        file_->rewind();
        end_ = file_->read(buffer_.data(), buffer_.size());
        ended_ = end_ < buffer_.size();
    }
    state.mark = mark;
    state.FileIsUtf8 = mark == TextMark::Utf8;
    state.FileIsUnicode = textio::isUnicodeMark(mark);
    begin_ = textio::markBytesOf(mark).size();
    // Four bytes at least, so that a character cut off before them can always be completed.
    chunk_ = qMax<qsizetype>(bytesFor(mark, pieceCharacters()), 4);
    decoder_.emplace(mark, path);
}

void TextSource::fill() {
    const qsizetype held = end_ - begin_;
    std::memmove(buffer_.data(), buffer_.constData() + begin_, held);
    begin_ = 0;
    if (buffer_.size() < held + chunk_) {
        buffer_.resize(held + chunk_);
    }
    const qsizetype got = file_->read(buffer_.data() + held, buffer_.size() - held);
    end_ = held + got;
    ended_ = got < buffer_.size() - held;
}

bool TextSource::next(QString& piece) {
    piece.resize(0);
    for (;;) {
        if (!ended_ && end_ - begin_ < chunk_) {
            fill();
        }
        // One piece's bytes at a time, however many the buffer holds.
        const qsizetype size = qMin(end_ - begin_, chunk_);
        const bool last = ended_ && size == end_ - begin_;
        begin_ += decoder_->decode(QByteArrayView(buffer_.constData() + begin_, size), piece, last);
        if (!piece.isEmpty()) {
            return true;
        }
        if (last) {
            return false;
        }
    }
}
