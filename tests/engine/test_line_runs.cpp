#include "ReplaceFixture.h"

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
        if (line.endsWith('\r')) {
            line.chop(1);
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
