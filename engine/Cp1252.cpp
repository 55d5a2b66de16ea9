/*
 * Converts between windows-1252 bytes and UTF-16 text, one byte per character in both directions.
 * Both lookup tables are built at compile time from the one row for bytes 0x80 to 0x9F, so
 * decoding and encoding cannot drift apart. The bulk loops work in runs of up to 32 and OR a run's
 * values together to learn whether it is pure ASCII.
 */
#include "Cp1252.h"

#include <array>

namespace textio {

namespace {

// The characters of bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> HighRow = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> makeDecodeTable() {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        table[b] = static_cast<char16_t>(b);
    }
    // Outside this row a byte is its own character: 0xE9 stays U+00E9, while 0x80 becomes U+20AC.
    for (int k = 0; k < 32; ++k) {
        table[0x80 + k] = HighRow[k];
    }
    return table;
}

constexpr std::array<char16_t, 256> DecodeTable = makeDecodeTable();

// The bytes of the row's characters by character (all lie below U+2200); 0 for none.
constexpr char16_t EncodeLimit = 0x2200;
constexpr std::array<unsigned char, EncodeLimit> makeEncodeTable() {
    std::array<unsigned char, EncodeLimit> table{};
    for (int k = 0; k < 32; ++k) {
        table[HighRow[k]] = static_cast<unsigned char>(0x80 + k);
    }
    return table;
}

constexpr std::array<unsigned char, EncodeLimit> EncodeTable = makeEncodeTable();

}  // namespace

// Text is mostly ASCII: a run of plain bytes is widened by a loop the compiler vectorises, and
// only a run that holds a byte above 0x7F goes through the table.
constexpr qsizetype RunLength = 32;

void decodeCp1252(const char* bytes, qsizetype n, QChar* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    auto* units = reinterpret_cast<char16_t*>(out);
    qsizetype i = 0;
    for (; i + RunLength <= n; i += RunLength) {
        unsigned char high = 0;
        for (qsizetype k = 0; k < RunLength; ++k) {
            high |= in[i + k];
        }
        // The OR stays below 0x80 only when no byte of the run has its top bit set.
        if (high < 0x80) {
            for (qsizetype k = 0; k < RunLength; ++k) {
                units[i + k] = in[i + k];
            }
        } else {
            for (qsizetype k = 0; k < RunLength; ++k) {
                units[i + k] = DecodeTable[in[i + k]];
            }
        }
    }
    // The tail shorter than a run: of 70 bytes, the last 6.
    for (; i < n; ++i) {
        units[i] = DecodeTable[in[i]];
    }
}

QString decodeCp1252(const char* bytes, qsizetype n) {
    QString text(n, Qt::Uninitialized);
    decodeCp1252(bytes, n, text.data());
    return text;
}

int cp1252Byte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return unit;
    }
    // The limit is tested first because it bounds the index. U+20AC gives 0x80; U+0080 has no
    // entry and gives -1.
    return unit < EncodeLimit && EncodeTable[unit] != 0 ? EncodeTable[unit] : -1;
}

qsizetype encodeCp1252(QStringView text, char* out) {
    const char16_t* units = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype run = qMin(RunLength, n - i);
        char16_t high = 0;
        for (qsizetype k = 0; k < run; ++k) {
            high |= units[i + k];
            // Keeps the low byte, which is final for ASCII and for 0xA0 to 0xFF; U+20AC leaves
            // 0xAC here until the pass below writes 0x80 over it.
            out[i + k] = static_cast<char>(units[i + k]);
        }
        if (high >= 0x80) {
            for (qsizetype k = 0; k < run; ++k) {
                const char16_t unit = units[i + k];
                if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
                    continue;  // already written
                }
                const int byte = cp1252Byte(unit);
                if (byte < 0) {
                    // An index into the whole text, not into the run.
                    return i + k;
                }
                out[i + k] = static_cast<char>(byte);
            }
        }
        i += run;
    }
    return -1;
}

}  // namespace textio
