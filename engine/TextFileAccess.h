#pragma once

#include <QString>
#include <QStringList>

#include "FileIdentity.h"

// The program's only reader and writer of text files. A file's encoding comes from its
// byte-order mark each time it is loaded and stays in the shared EncodingState; the writer
// takes its format from that state, so a result goes out in the encoding of the file loaded last.
// Failures are thrown as Failure (Failure.h); nothing here reports or traps.

// The encoding of the file loaded last: its byte-order mark, or for a file without one,
// windows-1252 (None) or UTF-8 without a mark (Utf8Unmarked: valid UTF-8 holding at least one byte
// above 0x7F, as Linux programs write it). The two flags of the classic design follow the mark;
// the exact value lets every file be written back in its own encoding.
enum class TextMark { None, Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be, Utf8Unmarked };

struct EncodingState {
    bool FileIsUtf8 = false;     // the file tested last began with EF BB BF
    bool FileIsUnicode = false;  // ... with a UTF-16 or UTF-32 mark of either order
    TextMark mark = TextMark::None;
};

// The module's state; false/false at start.
EncodingState& encodingState();

// Characters of one block of the block reader.
constexpr int BlockSize = 65536;

// The mark test: sets FileIsUtf8 (and the exact mark); returns whether the file is Unicode.
// FileIsUnicode is the loaders' to set, from this result. A file that cannot be opened throws,
// with FileIsUtf8 cleared and FileIsUnicode and the mark left as they were.
bool IsUnicodeFile(const QString& path);

// The mark test and the file's whole text, decoded in its encoding (EncodingState.mark), the way
// both loaders read it (TextCuts.h cuts it into their lines and blocks). Throws Failure.
QString LoadFileText(const QString& path);

// A file as lines (positions from 0, at least one line, no line end inside a line; TextCuts.h).
QStringList LoadFileLines(const QString& path);
// A file as blocks of up to BlockSize characters, or one block holding a UTF-8 file's whole text.
void LoadFileBlocks(const QString& path, QStringList& blocks);

// The readers behind the loaders. The line and block readers read in the format the state
// selects (the file's own UTF-16/UTF-32 encoding when FileIsUnicode, else windows-1252 or UTF-8
// without a mark, by the file's bytes) and skip a leading mark of that format; the UTF-8 readers
// skip EF BB BF. Bytes that are not valid in their encoding are refused with a Failure.
QStringList ReadFileLines(const QString& path);
QStringList ReadFileLinesUtf8(const QString& path);
QStringList ReadFileBlocks(const QString& path);
QString ReadFileUtf8(const QString& path);
// Cuts a text at every CR LF; k pairs give k + 1 lines; a lone CR or LF stays inside its line.
// The find and replacement texts are cut into lines this way.
QStringList SplitLines(const QString& text);

// Writes the text unchanged in the format the EncodingState selects: piece 1 or less creates or
// truncates the file (with the mark of that format), above 1 appends, creating the file when
// missing. The write is atomic: the file holds its old content or its complete new content.
void WriteTextFile(const QString& text, const QString& path, int pieceNumber);

// The pieces of one output file, gathered and committed in one atomic replace. The replace
// procedures write through it so that a failure at any piece leaves the target as it was.
// Every piece is encoded in the format of the EncodingState as it stood when the writer opened.
class ResultFile {
public:
    ResultFile();
    ~ResultFile();  // discards whatever was not committed
    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;

    // The write protocol: piece 1 or less starts the output afresh, later pieces are appended
    // (to the file's present content when nothing was gathered for it yet). A write to another
    // path first commits what was gathered for the one before. After a failed write, later
    // pieces for that path fail too, until a piece 1 starts it afresh.
    void write(const QString& text, const QString& path, int pieceNumber);
    // Over the original: the commit leaves the file as it is, and fails, when another program
    // changed it since it was read (its identity then; see FileIdentity.h).
    void expectUnchanged(const textio::FileIdentity& seenAtRead);
    // Makes the gathered content the file's content, atomically (data synced first).
    void commit();

private:
    struct Impl;
    Impl* impl_;
};

// For measuring the engine alone: leave out the data sync before the rename.
void setSyncBeforeRename(bool sync);
bool syncsBeforeRename();
