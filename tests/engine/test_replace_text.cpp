/*
 * Tests text replacement from the bare string function up to the four procedures that rewrite
 * files. The path tests fix where a result goes: into the output folder under the input's name, or
 * over the input. The procedure tests write an input file, run a procedure with one of those
 * placements, and compare the resulting bytes as well as the error reports gathered by the
 * fixture's fake. Block procedures treat the text as a whole and keep its line ends, while line
 * procedures work on one side of each line's first colon and end each line with CR LF. Reports add
 * up in the fake, so tests that count them per case clear it first.
 */
#include <QStringEncoder>

#include "ReplaceFixture.h"

using namespace Qt::Literals::StringLiterals;

// With "aa" to "b", "aaa" gives "ba": the search goes on after the first match, where a single "a"
// is left. The "baba" made from "abab" holds a new "ab" that stays, and "a" to "aa" would never
// end if inserted text were searched again. Matching is case-sensitive, and an empty find text
// changes nothing.
TEST(ReplaceAll, LeftToRightWithoutOverlapNeverSearchingWhatItPutIn) {
    const struct {
        QString text, find, replacement, expected;
    } cases[] = {
        {u"aaa"_s, u"aa"_s, u"b"_s, u"ba"_s},    {u"abab"_s, u"ab"_s, u"ba"_s, u"baba"_s},
        {u"a"_s, u"a"_s, u"aa"_s, u"aa"_s},      {u"TEL:1"_s, u"tel"_s, u"x"_s, u"TEL:1"_s},
        {u"abc"_s, QString(), u"x"_s, u"abc"_s}, {u"abc"_s, u"b"_s, QString(), u"ac"_s},
        {QString(), u"a"_s, u"b"_s, QString()},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        ReplaceAll(text, c.find, c.replacement);
        EXPECT_EQ(text, c.expected) << c.text.toStdString() << " / " << c.find.toStdString();
    }
}

TEST(OutputPath, OutputFolderOrTheInputsOwnFolderWithTheInputsName) {
    const FixedOutputOptions over(OutputPlacement::OverOriginal, u"/ignored"_s);
    // The folder counts only for IntoOutputFolder: with OverOriginal, "/out" is passed over and
    // the input's own path comes back.
    const struct {
        OutputPlacement placement;
        QString folder, input, expected;
    } cases[] = {
        {OutputPlacement::IntoOutputFolder, u"/out"_s, u"/a/x.vcf"_s, u"/out/x.vcf"_s},
        {OutputPlacement::IntoOutputFolder, u"/out/"_s, u"/a/x.vcf"_s, u"/out/x.vcf"_s},
        {OutputPlacement::IntoOutputFolder, u"/out"_s, u"x.vcf"_s, u"/out/x.vcf"_s},
        {OutputPlacement::OverOriginal, u"/out"_s, u"/a/b/x.vcf"_s, u"/a/b/x.vcf"_s},
        {OutputPlacement::OverOriginal, QString(), u"rel/x.vcf"_s, u"rel/x.vcf"_s},
        // A bare name is a file of the current folder, not of the root.
        {OutputPlacement::OverOriginal, QString(), u"x.vcf"_s, u"x.vcf"_s},
        // The root's separator and the one put before the name become one.
        {OutputPlacement::OverOriginal, QString(), u"/x.vcf"_s, u"/x.vcf"_s},
        {OutputPlacement::IntoOutputFolder, u"/"_s, u"/a/x.vcf"_s, u"/x.vcf"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutputPathFor(FixedOutputOptions(c.placement, c.folder), c.input), c.expected)
            << c.input.toStdString();
    }
}

TEST(OutputPath, WindowsStyleKeepsTheShareAndTheDriveRoot) {
    // Joining "C:\out\" and the name must not leave a doubled separator, yet the pair that opens
    // "\\srv\share" has to survive, since without it the path no longer names a network share.
    const struct {
        OutputPlacement placement;
        QString folder, input, expected;
    } cases[] = {
        {OutputPlacement::IntoOutputFolder, u"C:\\out"_s, u"C:\\a\\x.vcf"_s, u"C:\\out\\x.vcf"_s},
        {OutputPlacement::IntoOutputFolder, u"C:\\out\\"_s, u"C:\\a\\x.vcf"_s, u"C:\\out\\x.vcf"_s},
        {OutputPlacement::IntoOutputFolder, u"\\\\srv\\share"_s, u"C:\\a\\x.vcf"_s,
         u"\\\\srv\\share\\x.vcf"_s},
        {OutputPlacement::OverOriginal, QString(), u"C:\\a\\x.vcf"_s, u"C:\\a\\x.vcf"_s},
        {OutputPlacement::OverOriginal, QString(), u"C:\\x.vcf"_s, u"C:\\x.vcf"_s},
        {OutputPlacement::OverOriginal, QString(), u"\\\\srv\\share\\x.vcf"_s,
         u"\\\\srv\\share\\x.vcf"_s},
        {OutputPlacement::OverOriginal, QString(), u"x.vcf"_s, u"x.vcf"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            OutputPathFor(FixedOutputOptions(c.placement, c.folder), c.input, PathStyle::Windows),
            c.expected)
            << c.input.toStdString();
    }
}

class BlockProcedures : public ReplaceFixture {};

// Order matters: a to b and then b to c turns "ab ab" into "bb bb" and then "cc cc", while the
// reverse order gives "ac ac" and then "bc bc". A set with an empty find text is passed over and
// the sets after it still apply.
TEST_F(BlockProcedures, SetsApplyInListOrderEachOnTheResultOfTheOneBefore) {
    const struct {
        QStringList finds, replacements;
        QByteArray expected;
    } cases[] = {
        {{u"a"_s, u"b"_s}, {u"b"_s, u"c"_s}, "cc cc"},
        {{u"b"_s, u"a"_s}, {u"c"_s, u"b"_s}, "bc bc"},
        {{u"aa"_s}, {u"b"_s}, "ab ab"},
        {{QString(), u"b"_s}, {u"x"_s, u"B"_s}, "aB aB"},
        {{}, {}, "ab ab"},
    };
    for (const auto& c : cases) {
        const QString path = input(u"s.vcf"_s, "ab ab");
        ReplaceTextInFileCombo(intoFolder, path, c.finds, c.replacements);
        EXPECT_EQ(readBytes(outputFile(u"s.vcf"_s)), c.expected)
            << c.finds.join(u',').toStdString();
        // A run into the output folder must leave the input untouched.
        EXPECT_EQ(readBytes(path), "ab ab");
    }
    const QString aaa = input(u"aaa.vcf"_s, "aaa");
    ReplaceTextInFileCombo(overOriginal, aaa, {u"aa"_s}, {u"b"_s});
    EXPECT_EQ(readBytes(aaa), "ba");
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

TEST_F(BlockProcedures, FindLinesPairWithReplacementLines) {
    // TEL and EMAIL stand in the card in the other order and also together on one line, so a find
    // text of two lines can only match as two separate searches.
    const QByteArray card = "EMAIL:e\r\nTEL:t\r\nX-TEL-EMAIL:\r\n";
    const struct {
        QString find, replacement;
        QByteArray expected;
        int reports;
    } cases[] = {
        {u"TEL\r\nEMAIL"_s, u"PHONE\r\nMAIL"_s, "MAIL:e\r\nPHONE:t\r\nX-PHONE-MAIL:\r\n", 0},
        {u"TEL\r\nEMAIL"_s, QString(), ":e\r\n:t\r\nX--:\r\n", 0},
        {u"TEL"_s, u"PHONE\r\nignored"_s, "EMAIL:e\r\nPHONE:t\r\nX-PHONE-EMAIL:\r\n", 0},
        // The empty second find line has no replacement line: reported, the rest still done.
        {u"TEL\r\n"_s, u"PHONE"_s, "EMAIL:e\r\nPHONE:t\r\nX-PHONE-EMAIL:\r\n", 1},
        {u"Q\r\nTEL\r\nEMAIL"_s, u"B"_s, card, 2},
    };
    for (const auto& c : cases) {
        fake.clear();
        const QString path = input(u"c.vcf"_s, card);
        ReplaceTextInFile(overOriginal, path, c.find, c.replacement);
        EXPECT_EQ(readBytes(path), c.expected) << c.find.toStdString();
        EXPECT_EQ(fake.errorReports().size(), c.reports) << c.find.toStdString();
    }
    // These are the reports of the last table row, the only ones not yet cleared, so a new row at
    // the end would change what is checked here.
    ASSERT_EQ(fake.errorReports().size(), 2);
    EXPECT_TRUE(fake.errorReports()[0].startsWith(
        u"Subscript out of range: the replacement text has no line 2\r\n"
        "in Zelphico2021/08/31.ReplaceText.ReplaceTextInFile at line "_s));
    EXPECT_TRUE(fake.errorReports()[1].startsWith(
        u"Subscript out of range: the replacement text has no line 3\r\n"_s));
}

TEST_F(BlockProcedures, FindTextIsFoundAcrossBlockBoundariesAndAMissingLineReportedOnce) {
    // "ab" straddles the 65,536-character boundary; the rule works on the whole text.
    const QByteArray text =
        QByteArray(BlockSize - 1, 'x') + "ab" + QByteArray(BlockSize, 'x') + "ab";
    const QByteArray expected =
        QByteArray(BlockSize - 1, 'x') + "AB" + QByteArray(BlockSize, 'x') + "AB";
    // The mark moves the bytes by three but not the characters, so the match has to be found
    // across the boundary in both layouts.
    for (const QByteArray& mark : {QByteArray(), bytesOf({0xEF, 0xBB, 0xBF})}) {
        fake.clear();
        const QString path = input(u"big.vcf"_s, mark + text);
        // The find text has an empty second line without a replacement line. The text spans
        // several blocks, yet the report must come once for the file, not once for each block.
        ReplaceTextInFile(overOriginal, path, u"ab\r\n"_s, u"AB"_s);
        EXPECT_EQ(fake.errorReports().size(), 1);
        EXPECT_EQ(readBytes(path), mark + expected);

        const QString sets = input(u"sets.vcf"_s, mark + text);
        // The second set matches partly in text the first one put in: "abx" becomes "a-bx" and
        // then "a_". The "ab" at the very end becomes "a-b" and stays, since no "x" follows it.
        ReplaceTextInFileCombo(overOriginal, sets, {u"ab"_s, u"-bx"_s}, {u"a-b"_s, u"_"_s});
        EXPECT_EQ(readBytes(sets),
                  mark + QByteArray(text).replace("ab", "a-b").replace("-bx", "_"));
    }
}

TEST_F(BlockProcedures, UnchangedTextComesOutByteForByteInEveryEncoding) {
    const QString text =
        u"BEGIN:VCARD\r\nFN:Zo\u00eb \u0100 \u20ac \U0001F600\nNOTE:a\rb\r\nEND:VCARD"_s;
    // Holds each byte value once, so a byte that decoding and encoding do not bring back unchanged
    // is noticed.
    QByteArray all1252;
    for (int b = 0; b < 256; ++b) {
        all1252.append(static_cast<char>(b));
    }
    QList<QByteArray> files = {
        all1252,
        QByteArray(),
        bytesOf({0xEF, 0xBB, 0xBF}),
        bytesOf({0xFF, 0xFE}),
        bytesOf({0xFF, 0xFE, 0x00, 0xD8, 'A', 0x00}),  // a lone surrogate stays as it was
        QByteArray(3 * BlockSize, 'q') + "tail",
    };
    for (auto encoding :
         {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE,
          QStringConverter::Utf32LE, QStringConverter::Utf32BE}) {
        // WriteBom puts the mark in front, by which the file's encoding is recognised when it is
        // read back.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        // The run of z pushes the second copy past the first block, so its accented letters,
        // surrogate pair and mixed line ends are also met in a later block.
        files.append(encoder.encode(text + QString(BlockSize, QLatin1Char('z')) + text));
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = input(u"f%1.vcf"_s.arg(i), files[i]);
        // Covers two ways of changing nothing: an empty list of sets here, and a find text that
        // does not occur below. Both must still write the text out as it came in.
        ReplaceTextInFileCombo(overOriginal, path, {}, {});
        EXPECT_EQ(readBytes(path), files[i]) << "file " << i;
        ReplaceTextInFile(intoFolder, path, u"not there"_s, u"x"_s);
        EXPECT_EQ(readBytes(outputFile(u"f%1.vcf"_s.arg(i))), files[i]) << "file " << i;
    }
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

TEST_F(BlockProcedures, ResultKeepsTheInputsEncoding) {
    QStringEncoder encoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    const QString path = input(u"be.vcf"_s, encoder.encode(u"FN:Zoe\r\n"_s));
    ReplaceTextInFile(overOriginal, path, u"Zoe"_s, u"Zo\u00eb \u0100"_s);
    // An encoder keeps state and writes the mark only at the start of its output, so the expected
    // bytes need a fresh one.
    QStringEncoder again(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    EXPECT_EQ(readBytes(path), QByteArray(again.encode(u"FN:Zo\u00eb \u0100\r\n"_s)));
}

TEST_F(BlockProcedures, SameNamedInputsShareOneOutputAndTheLastWins) {
    const QString first = input(u"a/x.vcf"_s, "first");
    const QString second = input(u"b/x.vcf"_s, "second");
    // Only the file name is carried into the output folder, so a/x.vcf and b/x.vcf both go to the
    // same x.vcf and the second run replaces the first result.
    ReplaceTextInFileCombo(intoFolder, first, {u"s"_s}, {u"S"_s});
    ReplaceTextInFileCombo(intoFolder, second, {u"s"_s}, {u"S"_s});
    EXPECT_EQ(folderEntries(outFolder), QStringList{u"x.vcf"_s});
    EXPECT_EQ(readBytes(outputFile(u"x.vcf"_s)), "Second");

    // An output folder that is the input's own folder writes over the input.
    const FixedOutputOptions ownFolder(OutputPlacement::IntoOutputFolder, temp.file(u"in/a/"_s));
    // The earlier run went to the output folder, so this input still holds "first".
    ReplaceTextInFile(ownFolder, first, u"first"_s, u"1st"_s);
    EXPECT_EQ(readBytes(first), "1st");
}

TEST_F(BlockProcedures, EmptyInputGivesEmptyOutput) {
    ReplaceTextInFile(intoFolder, input(u"e.vcf"_s, QByteArray()), u"a"_s, u"b"_s);
    EXPECT_EQ(readBytes(outputFile(u"e.vcf"_s)), QByteArray());
    // A file that is nothing but a mark counts as empty text, and the mark still has to come out.
    ReplaceTextInFileCombo(intoFolder, input(u"m.vcf"_s, bytesOf({0xFF, 0xFE})), {}, {});
    EXPECT_EQ(readBytes(outputFile(u"m.vcf"_s)), bytesOf({0xFF, 0xFE}));
}

class LineProcedures : public ReplaceFixture {};

TEST_F(LineProcedures, FieldIsBeforeTheFirstColonValueIsEverythingAfter) {
    enum Mode { Fields, Values };
    // Only the first colon cuts: the value of "X-TIME:12:00:00" is "12:00:00", which becomes
    // "12:11:11". A find text with a colon therefore cannot match in a field but can in a value. A
    // line without a colon is left alone in both modes, and in ":x" the field is empty while the
    // value is still searched. A find text with a line break is not split into pairs here, so it
    // matches nothing.
    const struct {
        Mode mode;
        QString find, replacement;
        QByteArray line, expected;
    } cases[] = {
        {Values, u"00"_s, u"11"_s, "X-TIME:12:00:00", "X-TIME:12:11:11"},
        {Fields, u"CELL"_s, u"MOBILE"_s, "TEL;TYPE=CELL:CELL 0100", "TEL;TYPE=MOBILE:CELL 0100"},
        {Values, u"CELL"_s, u"MOBILE"_s, "TEL;TYPE=CELL:CELL 0100", "TEL;TYPE=CELL:MOBILE 0100"},
        {Fields, u"a:b"_s, u"x"_s, "NOTE:a:b", "NOTE:a:b"},
        {Values, u"a:b"_s, u"x"_s, "NOTE:a:b", "NOTE:x"},
        {Fields, u"tel"_s, u"x"_s, "TEL:0100", "TEL:0100"},
        {Fields, u"A"_s, u"B"_s, "no colon A", "no colon A"},
        {Values, u"A"_s, u"B"_s, "no colon A", "no colon A"},
        {Values, QString(), u"B"_s, "X:abc", "X:abc"},
        {Values, u"b\r\nc"_s, u"B"_s, "X:b", "X:b"},
        {Fields, u"N"_s, u"M"_s, "N;X=\"a:b\":N", "M;X=\"a:b\":N"},
        {Values, u"x"_s, u"y"_s, ":x", ":y"},
        {Fields, u"x"_s, u"y"_s, "x:", "y:"},
    };
    for (const auto& c : cases) {
        // The line procedures end each line with CR LF, so the input already has it and only the
        // replacement can make a difference.
        const QString path = input(u"l.vcf"_s, c.line + "\r\n");
        if (c.mode == Fields) {
            ReplaceTextInFileFieldOnly(overOriginal, path, c.find, c.replacement);
        } else {
            ReplaceTextInFileDataOnly(overOriginal, path, c.find, c.replacement);
        }
        EXPECT_EQ(readBytes(path), c.expected + "\r\n") << c.line.constData();
    }
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

TEST_F(LineProcedures, LinesEndAtCrLfOrLfAndGoOutWithCrLfInEveryEncoding) {
    // A CR counts as part of a line end only right before LF. In "A:é\r\r\n" the first CR
    // therefore stays in the value, and "A:é\rB:é\n" is a single line whose value holds both
    // accented letters. Empty lines are kept, and a last line without an end gets CR LF.
    const struct {
        QString input, expected;
    } cases[] = {
        {u"A:\u00e9\nB:2"_s, u"A:E\r\nB:2\r\n"_s},
        {u"A:\u00e9\r\nB:2\r\n"_s, u"A:E\r\nB:2\r\n"_s},
        {u"A:\u00e9\r\r\n"_s, u"A:E\r\r\n"_s},
        {u"A:\u00e9\rB:\u00e9\n"_s, u"A:E\rB:E\r\n"_s},
        {u"A:\u00e9\n\nB"_s, u"A:E\r\n\r\nB\r\n"_s},
        {u"N:1\nTEL:\u00e9"_s, u"N:1\r\nTEL:E\r\n"_s},
    };
    for (TextMark mark : everyEncoding) {
        for (const auto& c : cases) {
            const QString path = input(u"crlf.vcf"_s, fileIn(mark, c.input));
            ReplaceTextInFileDataOnly(intoFolder, path, u"\u00e9"_s, u"E"_s);
            // The output keeps the input's encoding; "E" alone makes a UTF-8 text ASCII.
            const TextMark out = mark == TextMark::Utf8Unmarked ? TextMark::None : mark;
            EXPECT_EQ(readBytes(outputFile(u"crlf.vcf"_s)), fileIn(out, c.expected))
                << encodingLabel(mark) << ": " << c.input.toStdString();
        }
    }
    // Fields mode cuts the same lines.
    const QString path = input(u"f.vcf"_s, fileIn(TextMark::Utf8, u"\u00e9:1\n\u00e9:2"_s));
    ReplaceTextInFileFieldOnly(overOriginal, path, u"\u00e9"_s, u"E"_s);
    EXPECT_EQ(readBytes(path), fileIn(TextMark::Utf8, u"E:1\r\nE:2\r\n"_s));
    EXPECT_TRUE(fake.errorReports().isEmpty());
}

TEST_F(ReplaceFixture, UnreadableInputGivesOneReportAndNoOutput) {
    const QString missing = temp.file(u"in/missing.vcf"_s);
    // After the UTF-8 mark, C3 opens a two-byte sequence whose second byte is absent, so the file
    // can be opened but not decoded.
    const QString broken = input(u"broken.vcf"_s, bytesOf({0xEF, 0xBB, 0xBF, 0xC3}));
    const QString folder = temp.mkdir(u"in/folder.vcf"_s);
    const struct {
        // The tag is also the procedure name that the report must contain, so it has to match the
        // function called beside it.
        const char* tag;
        std::function<void(const QString&)> run;
    } procedures[] = {
        {"ReplaceTextInFile",
         [&](const QString& p) { ReplaceTextInFile(intoFolder, p, u"a"_s, u"b"_s); }},
        {"ReplaceTextInFileCombo",
         [&](const QString& p) { ReplaceTextInFileCombo(intoFolder, p, {u"a"_s}, {u"b"_s}); }},
        {"ReplaceTextInFileFieldOnly",
         [&](const QString& p) { ReplaceTextInFileFieldOnly(intoFolder, p, u"a"_s, u"b"_s); }},
        {"ReplaceTextInFileDataOnly",
         [&](const QString& p) { ReplaceTextInFileDataOnly(intoFolder, p, u"a"_s, u"b"_s); }},
    };
    for (const auto& procedure : procedures) {
        for (const QString& path : {missing, broken, folder}) {
            fake.clear();
            procedure.run(path);
            // ASSERT ends the test on a wrong count, because the next check reads entry 0.
            ASSERT_EQ(fake.errorReports().size(), 1) << procedure.tag;
            EXPECT_TRUE(fake.errorReports()[0].contains(
                u"\r\nin Zelphico2021/08/31.ReplaceText.%1 at line "_s.arg(
                    QLatin1String(procedure.tag))));
            EXPECT_EQ(folderEntries(outFolder), QStringList()) << procedure.tag;
        }
    }
    // The report of the last round is still held, and the folder comes last in the list of paths.
    EXPECT_TRUE(
        fake.errorReports()[0].startsWith(u"Cannot read \"%1\": Is a directory\r\n"_s.arg(folder)));
    EXPECT_EQ(readBytes(broken), bytesOf({0xEF, 0xBB, 0xBF, 0xC3}));
}
