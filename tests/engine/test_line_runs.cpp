#include "ReplaceFixture.h"
#include "TextSource.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The line rule applied one line at a time, the plain way: the result a long file must match
// however the procedures gather their lines. A file in which nothing was replaced is copied.
QByteArray expectedLines(const QByteArray& input, bool fields, const QString& find,
                         const QString& replacement) {
    QByteArray out;
    bool replaced = false;
    const QList<QByteArray> lines = input.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i + 1 == lines.size() && line.isEmpty()) {
            break;  // a line end at the very end opens no further line
        }
        if (line.endsWith('\r') && i + 1 < lines.size()) {
            line.chop(1);  // the CR of a CR LF; a lone CR at the very end stays in its line
        }
        QString text = QString::fromLatin1(line);
        const qsizetype colon = text.indexOf(u':');
        if (colon >= 0) {
            QString field = text.first(colon);
            QString value = text.sliced(colon + 1);
            QString& part = fields ? field : value;
            replaced |= part.contains(find);
            part.replace(find, replacement);
            text = field + u':' + value;
        }
        out += text.toLatin1() + "\r\n";
    }
    return replaced ? out : input;
}

class LongLineFiles : public ReplaceFixture {};

}  // namespace

// Files of many blocks' worth of lines, the find text in a few of them only, at the first and
// the last line, across a colon and across a line end.
TEST_F(LongLineFiles, MatchTheRuleAppliedLineByLine) {
    QByteArray bytes = "TEL;TYPE=CELL:0100\r\n";
    for (int i = 0; i < 12000; ++i) {
        bytes += "NOTE:line " + QByteArray::number(i) + (i % 2 ? "\r\n" : "\n");
        if (i % 997 == 0) {
            bytes += "TEL;TYPE=CELL:0100 CELL:0100\r\n";
        }
    }
    bytes += "X:CELL\r\nTEL;TYPE=CELL:0";  // the last line has no line end
    const struct {
        bool fields;
        QString find, replacement;
    } cases[] = {
        {true, u"CELL"_s, u"MOBILE"_s}, {false, u"CELL"_s, u"MOBILE"_s},
        {false, u"0100"_s, u"0"_s},     {true, u"L:0"_s, u"x"_s},
        {false, u"L:0"_s, u"x"_s},      {false, u"0\r\nNOTE"_s, u"x"_s},
        {true, u"NOTE"_s, QString()},   {false, u"line 11999"_s, u"end"_s},
    };
    for (const auto& c : cases) {
        const QString path = input(u"long.vcf"_s, bytes);
        if (c.fields) {
            ReplaceTextInFileFieldOnly(intoFolder, path, c.find, c.replacement);
        } else {
            ReplaceTextInFileDataOnly(intoFolder, path, c.find, c.replacement);
        }
        EXPECT_EQ(readBytes(outputFile(u"long.vcf"_s)),
                  expectedLines(bytes, c.fields, c.find, c.replacement))
            << c.find.toStdString();
    }
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

// Lines many pieces long: a photo on one line, a file whose lines end with a lone CR (one line
// to the rule), a long part before the colon, a CR that may or may not be a line end's. Each
// goes out in parts as the pieces come, with the result of the whole line.
TEST_F(LongLineFiles, LinesLongerThanAPieceGiveTheWholeLinesResult) {
    QByteArray crOnly;
    for (int i = 0; i < 40; ++i) {
        crOnly += "BEGIN:VCARD\rN:Lee;Ann\rTEL:0100\rEND:VCARD\r";
    }
    const QByteArray photo = "PHOTO;ENCODING=b:" + QByteArray(500, 'Q') + "UJDQU" +
                             QByteArray(300, 'D') + "\r\nEND:VCARD\r\n";
    const QByteArray crs = "A:x\r\nB:x\rb\nC:x\r\r\nD:x\r";
    const QByteArray longField = QByteArray(300, 'X') + "here" + QByteArray(50, 'X') + ":here\n" +
                                 QByteArray(200, 'y') + " here\nK:here";
    const struct {
        const char* name;
        QByteArray bytes;
        bool fields;
        QString find, replacement;
    } cases[] = {
        {"lone CRs, values", crOnly, false, u"0100"_s, u"0200"_s},
        {"lone CRs, fields", crOnly, true, u"BEGIN"_s, u"START"_s},
        {"lone CRs, a CR in the find", crOnly, false, u"D\rEND"_s, u"x"_s},
        {"photo line, values", photo, false, u"UJDQU"_s, u"-"_s},
        {"photo line, fields", photo, true, u"PHOTO"_s, u"LOGO"_s},
        {"a CR that ends a line or not", crs, false, u"x\r"_s, u"y"_s},
        {"a long field part", longField, true, u"here"_s, u"there"_s},
        {"a long field part, values", longField, false, u"here"_s, u"there"_s},
    };
    const qsizetype before = pieceCharacters();
    for (const qsizetype piece : {1, 2, 3, 7, 64}) {
        setPieceCharacters(piece);
        for (const auto& c : cases) {
            const QString path = input(u"long.vcf"_s, c.bytes);
            if (c.fields) {
                ReplaceTextInFileFieldOnly(intoFolder, path, c.find, c.replacement);
            } else {
                ReplaceTextInFileDataOnly(intoFolder, path, c.find, c.replacement);
            }
            EXPECT_EQ(readBytes(outputFile(u"long.vcf"_s)),
                      expectedLines(c.bytes, c.fields, c.find, c.replacement))
                << c.name << ", pieces of " << piece;
        }
    }
    setPieceCharacters(before);
    EXPECT_TRUE(fake.errorReports().isEmpty());
}
