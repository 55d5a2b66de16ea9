#include "SetFile.h"

#include <QComboBox>

#include "Cp1252.h"
#include "Dialogs.h"
#include "PathHelpers.h"
#include "SetList.h"
#include "TextFileAccess.h"

namespace {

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
        if (textio::cp1252Byte(ch.unicode()) < 0) {
            return false;
        }
    }
    return true;
}

QList<int> SetsThatDoNotLoadBack(const QStringList& findTexts, const QStringList& replaceTexts) {
    const QString separator = QStringLiteral("::");
    QList<int> positions;
    for (int i = 0; i < findTexts.size(); ++i) {
        // The load cuts its line at the first "::": a find text ending in ":" gives its colon
        // to the replacement, and a "::" of either text cuts the set in the wrong place.
        const QString& find = findTexts[i];
        if (find.contains(separator) || find.endsWith(QLatin1Char(':')) ||
            replaceTexts.value(i).contains(separator)) {
            positions << i;
        }
    }
    return positions;
}

QString SetsThatDoNotLoadBackQuestion(const QStringList& findTexts, const QStringList& replaceTexts,
                                      const QList<int>& positions) {
    constexpr int Named = 10;  // the box stays on the screen however many there are
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = QStringLiteral(
                       "These sets will not load back as they are, because \"::\" also "
                       "separates the find text from the replacement text in the saved file:") +
                   lineEnd + lineEnd;
    const auto describe = [](const QString& find, const QString& replacement) {
        return QStringLiteral("find \"%1\", replace with \"%2\"").arg(find, replacement);
    };
    for (int i = 0; i < positions.size() && i < Named; ++i) {
        const int at = positions[i];
        const QString find = findTexts.value(at);
        const QString replacement = replaceTexts.value(at);
        // What the load makes of the set's line, so that a colon moved across is seen.
        const QList<ImportedSet> back =
            SplitSetLines({find + QStringLiteral("::") + replacement}, QStringLiteral("::"));
        text += QStringLiteral("Set %1: ").arg(at + 1) + describe(find, replacement);
        if (!back.isEmpty()) {
            text += QStringLiteral(" would load back as ") +
                    describe(back[0].findText, back[0].replacementText);
        }
        text += lineEnd;
    }
    if (positions.size() > Named) {
        text += QStringLiteral("and %1 more").arg(positions.size() - Named) + lineEnd;
    }
    return text + lineEnd + QStringLiteral("Save the sets anyway?");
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
