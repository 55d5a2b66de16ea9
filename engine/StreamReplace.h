#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

#include "ReplaceText.h"
#include "TextFileAccess.h"

// The replace procedures' text runs through a chain of stages piece by piece, with exactly the
// result the rules give on the whole text.

// Appends text to out with every occurrence of find replaced (find not empty): left to right, no
// overlap, the inserted text never searched again. Whether there was an occurrence.
bool AppendReplaced(QString& out, QStringView text, QStringView find, QStringView replacement);

// Where a text goes, piece by piece; end() follows the last piece.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void put(QStringView text) = 0;
    virtual void end() = 0;
};

// Every occurrence of one find text replaced. The last characters of what came so far wait for
// the next piece, as an occurrence may begin among them.
class ReplaceStage : public TextSink {
public:
    ReplaceStage(QString find, QString replacement, TextSink& next)
        : find_(std::move(find)), replacement_(std::move(replacement)), next_(next) {}
    void put(QStringView text) override;
    void end() override;
    bool replaced() const { return replaced_; }

private:
    QString find_;
    QString replacement_;
    TextSink& next_;
    QString pending_;
    bool replaced_ = false;
};

// Replacements in a row, each on the result of the one before; empty find texts are left out.
class ReplaceChain {
public:
    explicit ReplaceChain(TextSink& last) : last_(last) {}
    // Pairs are given in the order they apply.
    void add(const QString& find, const QString& replacement);
    TextSink& first();
    bool replaced() const;

private:
    TextSink& last_;
    std::vector<std::pair<QString, QString>> pairs_;
    std::vector<std::unique_ptr<ReplaceStage>> stages_;  // built by first(), last stage first
};

enum class LinePart { Field, Value };

// The line procedures: a line ends at CR LF or LF, and goes out with CR LF, with the find text
// replaced in its part before the first colon or after it. A line longer than a piece goes on in
// parts once what is known of it allows; only a field part (before the colon) is held whole.
class LineStage : public TextSink {
public:
    LineStage(LinePart part, QString find, QString replacement, TextSink& next)
        : part_(part), find_(std::move(find)), replacement_(std::move(replacement)), next_(next) {}
    void put(QStringView text) override;
    void end() override;
    bool replaced() const { return replaced_; }

private:
    void putLines(QStringView text, qsizetype from, qsizetype to);
    void copyLines(QStringView text, qsizetype from, qsizetype to);
    void putLine(QStringView line);
    void endLine(QStringView rest);
    void putLinePart();
    void putValuePart();
    void flushIfLarge();

    // How far the line begun in an earlier piece has gone out: not at all, its start without a
    // colon (values), its field part and colon (fields), or its value part so far (values).
    enum class Begun { Held, PrefixOut, FieldOut, ValueOut };

    LinePart part_;
    QString find_;
    QString replacement_;
    TextSink& next_;
    QString carry_;  // what has not gone out of the line begun but not yet ended
    Begun begun_ = Begun::Held;
    qsizetype noColonBefore_ = 0;  // characters at the start of carry_ known to hold no colon
    QString out_;
    bool sawLineEnd_ = false;
    bool replaced_ = false;
};

// The end of every chain: the text goes to the result file in pieces of about a block. The last
// piece waits for finish(), so a small file in which nothing was replaced is never written.
class ResultPieces : public TextSink {
public:
    ResultPieces(ResultFile& result, const OutputOptions& options, const QString& inputPath)
        : result_(result), options_(options), inputPath_(inputPath) {}
    void put(QStringView text) override;
    void end() override;
    void finish();
    // The output path of the writes, from the options as they stand now.
    QString outputPath() const { return OutputPathFor(options_, inputPath_); }

private:
    void write();

    ResultFile& result_;
    const OutputOptions& options_;
    const QString& inputPath_;
    QString buffer_;
    int piece_ = 0;
};
