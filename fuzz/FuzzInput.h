#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// How the targets turn libFuzzer's bytes into a file and into texts.

// A file built from a mode byte and data:
//   bits 0-2  0 or 7: the data is the whole file, mark and all;
//             1-5: the UTF-8, UTF-16 LE, UTF-16 BE, UTF-32 LE or UTF-32 BE mark, then the data;
//             6: windows-1252 (no mark of its own; the data follows the filler);
//   bit 3     with 1-6: a filler of 'A' in that encoding before the data, so that the data
//             starts (bits 4-7) characters before the end of the first 65,536-character block.
QByteArray buildFile(std::uint8_t mode, const QByteArray& data);

// Bytes as a text: UTF-8 (broken sequences become U+FFFD) or, with utf16Units, little-endian
// UTF-16 code units taken as they are, lone surrogates included.
QString textFromBytes(const QByteArray& bytes, bool utf16Units);

// Reads the input front to back: single bytes, then pieces of a given length.
class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    QByteArray take(std::size_t n);
    QByteArray rest() { return take(size_ - pos_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
