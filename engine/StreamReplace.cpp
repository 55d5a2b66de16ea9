#include "StreamReplace.h"

#include "TextSource.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

}  // namespace

bool AppendReplaced(QString& out, QStringView text, QStringView find, QStringView replacement) {
    qsizetype at = 0;
    bool any = false;
    for (qsizetype hit; (hit = text.indexOf(find, at, Qt::CaseSensitive)) >= 0;
         at = hit + find.size()) {
        out.append(text.sliced(at, hit - at)).append(replacement);
        any = true;
    }
    out.append(text.sliced(at));
    return any;
}

void ReplaceStage::put(QStringView text) {
    pending_.append(text);
    qsizetype at = 0;
    for (qsizetype hit; (hit = pending_.indexOf(find_, at, Qt::CaseSensitive)) >= 0;
         at = hit + find_.size()) {
        next_.put(QStringView(pending_).sliced(at, hit - at));
        next_.put(replacement_);
        replaced_ = true;
    }
    // An occurrence needs find_.size() characters: one may still begin in the last ones less one.
    const qsizetype keep = qMax(at, pending_.size() - (find_.size() - 1));
    if (keep > at) {
        next_.put(QStringView(pending_).sliced(at, keep - at));
    }
    pending_.remove(0, keep);
}

void ReplaceStage::end() {
    next_.put(pending_);
    pending_.clear();
    next_.end();
}

void ReplaceChain::add(const QString& find, const QString& replacement) {
    if (!find.isEmpty()) {
        pairs_.emplace_back(find, replacement);
    }
}

TextSink& ReplaceChain::first() {
    if (stages_.empty()) {
        TextSink* next = &last_;
        for (auto pair = pairs_.rbegin(); pair != pairs_.rend(); ++pair) {
            stages_.push_back(std::make_unique<ReplaceStage>(pair->first, pair->second, *next));
            next = stages_.back().get();
        }
    }
    return stages_.empty() ? last_ : *stages_.back();
}

bool ReplaceChain::replaced() const {
    for (const auto& stage : stages_) {
        if (stage->replaced()) {
            return true;
        }
    }
    return false;
}

void LineStage::put(QStringView text) {
    qsizetype start = 0;
    if (!carry_.isEmpty() || begun_ != Begun::Held) {
        const qsizetype lf = text.indexOf(u'\n');
        if (lf < 0) {
            carry_.append(text);
            if (carry_.size() >= pieceCharacters()) {
                putLinePart();
            }
            return;
        }
        // A line begun in an earlier piece ends in this one.
        carry_.append(text.first(lf));
        QStringView rest = carry_;
        if (rest.endsWith(u'\r')) {
            rest.chop(1);
        }
        endLine(rest);
        carry_.resize(0);
        start = lf + 1;
        sawLineEnd_ = true;
    }
    const qsizetype lastLf = text.lastIndexOf(u'\n');
    if (lastLf >= start) {
        putLines(text, start, lastLf + 1);
        sawLineEnd_ = true;
        start = lastLf + 1;
    }
    carry_.append(text.sliced(start));
    if (carry_.size() >= pieceCharacters()) {
        putLinePart();
    }
    flushIfLarge();
}

void LineStage::end() {
    if (!carry_.isEmpty() || begun_ != Begun::Held || !sawLineEnd_) {
        endLine(carry_);  // the last line without a line end; a lone CR stays in it
        carry_.clear();
    }
    if (!out_.isEmpty()) {
        next_.put(out_);
        out_.clear();
    }
    next_.end();
}

// The end of the line begun in an earlier piece: rest is what has not gone out of it, without
// the CR of its CR LF.
void LineStage::endLine(QStringView rest) {
    switch (begun_) {
        case Begun::Held:
        case Begun::PrefixOut:  // what went out holds no colon: the rest is cut as a whole line
            putLine(rest);
            break;
        case Begun::FieldOut:
            out_.append(rest).append(CrLf);
            break;
        case Begun::ValueOut:
            replaced_ |= AppendReplaced(out_, rest, find_, replacement_);
            out_.append(CrLf);
            break;
    }
    begun_ = Begun::Held;
    noColonBefore_ = 0;
    flushIfLarge();
}

// A line that has not ended goes out as far as is known of it, so that a long line (a photo, or
// a file whose lines end with a lone CR) is not held whole.
void LineStage::putLinePart() {
    if (begun_ == Begun::Held || begun_ == Begun::PrefixOut) {
        const qsizetype colon = carry_.indexOf(u':', noColonBefore_);
        if (find_.isEmpty()) {
            begun_ = Begun::FieldOut;  // nothing to replace: the line goes out as it is
        } else if (colon >= 0) {
            if (part_ == LinePart::Field) {
                replaced_ |=
                    AppendReplaced(out_, QStringView(carry_).first(colon), find_, replacement_);
                out_.append(u':');
                begun_ = Begun::FieldOut;
            } else {
                out_.append(QStringView(carry_).first(colon + 1));
                begun_ = Begun::ValueOut;
            }
            carry_.remove(0, colon + 1);
            noColonBefore_ = 0;
        } else if (part_ == LinePart::Value) {
            begun_ = Begun::PrefixOut;  // the part before a colon goes out as it is
        } else {
            noColonBefore_ = carry_.size();
            return;  // the field part goes out with its colon, or whole at the line's end
        }
    }
    if (begun_ == Begun::ValueOut) {
        putValuePart();
    } else {
        // A last CR may be the one of the line's CR LF, which goes out as the line end.
        const qsizetype known = carry_.endsWith(u'\r') ? carry_.size() - 1 : carry_.size();
        out_.append(QStringView(carry_).first(known));
        carry_.remove(0, known);
    }
    flushIfLarge();
}

// The value part so far: occurrences that lie wholly in what is certainly value are replaced;
// its last characters wait, as an occurrence may begin among them, and so does a last CR.
void LineStage::putValuePart() {
    const qsizetype known = carry_.endsWith(u'\r') ? carry_.size() - 1 : carry_.size();
    const QStringView value = QStringView(carry_).first(known);
    qsizetype at = 0;
    for (qsizetype hit; (hit = value.indexOf(find_, at, Qt::CaseSensitive)) >= 0;
         at = hit + find_.size()) {
        out_.append(value.sliced(at, hit - at)).append(replacement_);
        replaced_ = true;
    }
    const qsizetype keep = qMax(at, known - (find_.size() - 1));
    out_.append(value.sliced(at, keep - at));
    carry_.remove(0, keep);
}

// Whole lines, text[from, to) ending in LF. Runs of lines without an occurrence of the find text
// are copied without being cut; only the line where one begins is cut at its colon.
void LineStage::putLines(QStringView text, qsizetype from, qsizetype to) {
    qsizetype at = from;
    while (at < to) {
        const qsizetype hit = find_.isEmpty() ? -1 : text.indexOf(find_, at, Qt::CaseSensitive);
        // The start of the line in which the occurrence begins.
        qsizetype lineStart = to;
        if (hit >= 0 && hit < to) {
            lineStart = hit == at ? at : qMax(at, text.lastIndexOf(u'\n', hit - 1) + 1);
        }
        copyLines(text, at, lineStart);
        if (lineStart >= to) {
            return;
        }
        const qsizetype lf = text.indexOf(u'\n', lineStart);
        QStringView line = text.sliced(lineStart, lf - lineStart);
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        putLine(line);
        at = lf + 1;
    }
}

// Whole lines copied as they are, a lone LF made CR LF.
void LineStage::copyLines(QStringView text, qsizetype from, qsizetype to) {
    qsizetype copied = from;
    for (qsizetype line = from; line < to;) {
        const qsizetype lf = text.indexOf(u'\n', line);
        if (lf == line || text[lf - 1] != u'\r') {
            out_.append(text.sliced(copied, lf - copied)).append(CrLf);
            copied = lf + 1;
        }
        line = lf + 1;
    }
    out_.append(text.sliced(copied, to - copied));
}

void LineStage::putLine(QStringView line) {
    const qsizetype colon = find_.isEmpty() ? -1 : line.indexOf(u':');
    if (colon < 0) {
        out_.append(line);
    } else if (part_ == LinePart::Field) {
        replaced_ |= AppendReplaced(out_, line.first(colon), find_, replacement_);
        out_.append(line.sliced(colon));
    } else {
        out_.append(line.first(colon + 1));
        replaced_ |= AppendReplaced(out_, line.sliced(colon + 1), find_, replacement_);
    }
    out_.append(CrLf);
    flushIfLarge();
}

void LineStage::flushIfLarge() {
    if (out_.size() >= BlockSize) {
        next_.put(out_);
        out_.resize(0);
    }
}

void ResultPieces::put(QStringView text) {
    buffer_.append(text);
    if (buffer_.size() >= BlockSize) {
        write();
    }
}

void ResultPieces::end() {}

void ResultPieces::finish() {
    if (!buffer_.isEmpty() || piece_ == 0) {
        write();  // an empty result is still written once, so that the file is made or emptied
    }
}

void ResultPieces::write() {
    result_.write(buffer_, outputPath(), ++piece_);
    buffer_.resize(0);
}
