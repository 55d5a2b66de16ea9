#include "SetFile.h"

#include <QComboBox>

#include "Dialogs.h"
#include "PathHelpers.h"
#include "SetList.h"
#include "TextFileAccess.h"

namespace {

// The characters of windows-1252's bytes 0x80 to 0x9F; the five bytes the code page leaves
// unassigned stand for the control characters of the same number, so every byte round-trips.
constexpr char16_t HighTable[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool inHighTable(char16_t c) {
    for (char16_t entry : HighTable) {
        if (entry == c) {
            return true;
        }
    }
    return false;
}

// The writer takes its format from the shared EncodingState; the set file borrows it for its
// own write and gives it back, so a run's state is never changed by a save.
class BorrowedEncodingState {
public:
    explicit BorrowedEncodingState(const EncodingState& forWrite) : saved_(encodingState()) {
        encodingState() = forWrite;
    }
    ~BorrowedEncodingState() { encodingState() = saved_; }
    BorrowedEncodingState(const BorrowedEncodingState&) = delete;
    BorrowedEncodingState& operator=(const BorrowedEncodingState&) = delete;

private:
    EncodingState saved_;
};

EncodingState ansiFormat() {
    return EncodingState{false, false, TextMark::None};
}
EncodingState unicodeFormat() {
    return EncodingState{false, true, TextMark::Utf16Le};
}

}  // namespace

QString SetFileText(const QStringList& findTexts, const QStringList& replaceTexts) {
    QString text;
    for (qsizetype i = 0; i < findTexts.size(); ++i) {
        text +=
            findTexts[i] + QStringLiteral("::") + replaceTexts.value(i) + QStringLiteral("\r\n");
    }
    return text;
}

bool Windows1252CanHold(const QString& text) {
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            continue;
        }
        if (!inHighTable(c)) {
            return false;
        }
    }
    return true;
}

void SaveSetsToFile(const QString& path, const QComboBox& findList,
                    const QComboBox& replacementList) {
    if (PathExists(path)) {
        const MessageAnswer answer = dialogs().messageBox(
            QStringLiteral("Are you sure you wish to overwrite ") + path + QStringLiteral(" ?"),
            MessageButtons::YesNo, MessageIcon::None, AppTitle());
        if (answer != MessageAnswer::Yes) {
            return;
        }
    }
    const QString text =
        SetFileText(SetList::findTexts(findList), SetList::replaceTexts(replacementList));
    const BorrowedEncodingState format(Windows1252CanHold(text) ? ansiFormat() : unicodeFormat());
    WriteTextFile(text, path, 1);
}

QList<ImportedSet> SplitSetLines(const QStringList& lines, const QString& separator) {
    QList<ImportedSet> sets;
    if (separator.isEmpty()) {
        return sets;
    }
    for (const QString& line : lines) {
        if (line.isEmpty() || !line.contains(separator, Qt::CaseSensitive)) {
            continue;
        }
        const QStringList parts = line.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        sets.append({parts.at(0), parts.at(1)});
    }
    return sets;
}
