#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "FileBytes.h"
#include "TextDecoder.h"
#include "TextFileAccess.h"

// A file's text in pieces of bounded size, read from the file as they are needed, so a file of
// any size is processed in bounded memory.
class TextSource {
public:
    // Opens the file, tests its mark (and, without one, whether its bytes are UTF-8) and sets the
    // EncodingState as a load does. With hookDuringTest, the pass over a file without a mark
    // calls the piece hook too (its answer counts at the first piece). Throws Failure.
    explicit TextSource(const QString& path, bool hookDuringTest = false);

    // The next piece of the text, of about pieceCharacters() characters and never ending inside
    // a character; false once the text has ended. Bytes not valid in the encoding throw Failure.
    bool next(QString& piece);
    // What the file was when it was opened, before any byte was read.
    const textio::FileIdentity& identity() const { return file_->identity(); }
    // The open file, for a copy of its bytes as they were read.
    textio::FileReader& file() { return *file_; }

private:
    void fill();

    std::unique_ptr<textio::FileReader> file_;
    std::optional<textio::TextDecoder> decoder_;
    QByteArray buffer_;
    qsizetype begin_ = 0;  // the bytes not decoded yet are buffer_[begin_, end_)
    qsizetype end_ = 0;
    qsizetype chunk_ = 0;  // bytes read at a time
    bool ended_ = false;
};

// The characters of one piece; tests set a few, so that every cut between pieces is met.
qsizetype pieceCharacters();
void setPieceCharacters(qsizetype characters);

// Between two pieces of a file the engine calls this hook; the program lets its window handle
// events there. A hook that answers false abandons the file: it is left as it was.
void setPieceHook(std::function<bool()> hook);
bool pieceHookLetsGoOn();
