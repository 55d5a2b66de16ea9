#include "OneLineBox.h"

#include <QLineEdit>
#include <QValidator>

namespace {

bool holdsLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// A validator may change the text it is shown, and the box then takes the changed text: so it
// sees typing, pasting, dropping and setText() alike. A change puts the cursor behind the text
// it brought in; what stood behind the cursor before stays, and only the new text is cut.
class FirstLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override {
        if (holdsLineBreak(input)) {
            position = cutInsertion(input, qBound(0, position, int(input.size())));
        }
        last_ = input;
        return Acceptable;
    }

private:
    // Cuts text in place; gives the cursor's place behind what is kept of the insertion.
    int cutInsertion(QString& text, int cursor) const {
        const QString tail = text.mid(cursor);
        if (!last_.endsWith(tail) || holdsLineBreak(tail)) {
            text = FirstLine(text);
            return int(text.size());
        }
        const QString oldHead = last_.left(last_.size() - tail.size());
        const QString newHead = text.left(cursor);
        qsizetype kept = 0;
        while (kept < oldHead.size() && kept < newHead.size() && oldHead[kept] == newHead[kept]) {
            ++kept;
        }
        const QString head = newHead.left(kept) + FirstLine(newHead.mid(kept));
        text = head + tail;
        return int(head.size());
    }
    mutable QString last_;  // the text the box holds since the last change
};

}  // namespace

QString FirstLine(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) {
            return text.left(i);
        }
    }
    return text;
}

void MakeOneLine(QLineEdit& box) {
    box.setValidator(new FirstLineValidator(&box));
    box.setText(FirstLine(box.text()));
}
