/*
 * Turns the command line into a full set of options, a request for help or one error text.
 * parseBenchOptions walks the words once and notes each option it meets; that record refuses
 * repeats and later tells an option given with an empty value from one left out. Rules that span
 * several options wait in checkCombination until the walk is over, so the options may come in any
 * order. The first problem found is the one reported.
 */
#include "BenchOptions.h"

#include <QSet>

namespace {

// The match is exact, including case: "Sets" is no mode. The empty result leaves the error text to
// the caller, which still has the word as typed.
std::optional<BenchMode> modeNamed(const QString& name) {
    if (name == QLatin1String("whole"))
        return BenchMode::Whole;
    if (name == QLatin1String("sets"))
        return BenchMode::Sets;
    if (name == QLatin1String("fields"))
        return BenchMode::Fields;
    if (name == QLatin1String("values"))
        return BenchMode::Values;
    return std::nullopt;
}

// Leaves options unset, which is how the caller recognises a refusal.
ParsedOptions refused(const QString& why) {
    ParsedOptions parsed;
    parsed.error = why;
    return parsed;
}

// The mode's own texts must be there and the other mode's must not, so that a run never
// silently ignores what the user typed.
QString checkCombination(const BenchOptions& o, const QSet<QString>& seen, bool modeSeen) {
    // Comes first because the checks below depend on o.mode, which means nothing until the user
    // has chosen one.
    if (!modeSeen)
        return QStringLiteral("--mode is missing (whole, sets, fields or values)");
    const bool sets = o.mode == BenchMode::Sets;
    if (sets && !seen.contains(QStringLiteral("--sets")))
        return QStringLiteral("--mode sets needs --sets FILE");
    if (sets &&
        (seen.contains(QStringLiteral("--find")) || seen.contains(QStringLiteral("--replace"))))
        return QStringLiteral("--mode sets takes its texts from --sets, not --find/--replace");
    // Looks at whether the options were given, not at their texts, so --replace "" passes and
    // gives an empty replacement.
    if (!sets &&
        (!seen.contains(QStringLiteral("--find")) || !seen.contains(QStringLiteral("--replace"))))
        return QStringLiteral("this mode needs both --find TEXT and --replace TEXT");
    if (!sets && seen.contains(QStringLiteral("--sets")))
        return QStringLiteral("--sets is for --mode sets only");
    const bool into = seen.contains(QStringLiteral("--into"));
    // Equal answers mean both were given or neither was, and one test refuses the two cases.
    if (into == seen.contains(QStringLiteral("--over")))
        return QStringLiteral("give exactly one of --into DIR and --over");
    // Only the list file's name is known at this point; a list that turns out to hold no paths is
    // not refused here.
    if (o.listFile.isEmpty() && o.paths.isEmpty())
        return QStringLiteral("no files: give --list FILE or paths");
    return QString();
}

}  // namespace

ParsedOptions parseBenchOptions(const QStringList& arguments) {
    // A name added to this set also needs a branch in the chain at the end of the loop, or its
    // value is taken and then dropped.
    static const QSet<QString> withValue = {QStringLiteral("--mode"),    QStringLiteral("--find"),
                                            QStringLiteral("--replace"), QStringLiteral("--sets"),
                                            QStringLiteral("--into"),    QStringLiteral("--list")};
    static const QSet<QString> switches = {QStringLiteral("--over"), QStringLiteral("--no-sync")};

    BenchOptions o;
    QSet<QString> seen;
    bool modeSeen = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // A lone "-" counts as a path. After "--" every word does, so "-- -a.txt" gives the path
        // "-a.txt".
        if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            o.paths.append(arg);
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Help wins over whatever follows it but not over an earlier mistake: "--help --bogus"
        // shows the usage, while "--bogus --help" is refused.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            ParsedOptions parsed;
            parsed.helpAsked = true;
            return parsed;
        }
        // The whole word is compared, so "--mode=sets" is unknown; the value has to be a word of
        // its own.
        if (!withValue.contains(arg) && !switches.contains(arg))
            return refused(QStringLiteral("unknown option ") + arg);
        if (seen.contains(arg))
            return refused(arg + QStringLiteral(" given twice"));
        seen.insert(arg);
        if (arg == QLatin1String("--over")) {
            o.placement = OutputPlacement::OverOriginal;
            continue;
        }
        if (arg == QLatin1String("--no-sync")) {
            o.noSync = true;
            continue;
        }
        if (i + 1 >= arguments.size())
            return refused(arg + QStringLiteral(" needs a value"));
        // The next word is taken whatever it looks like, and the index moves past it. In "--find
        // --over" the find text becomes "--over", and the loop never sees that word as a switch.
        const QString value = arguments[++i];
        if (arg == QLatin1String("--mode")) {
            const auto mode = modeNamed(value);
            if (!mode)
                return refused(QStringLiteral("unknown mode ") + value);
            o.mode = *mode;
            modeSeen = true;
        } else if (arg == QLatin1String("--find")) {
            o.findText = value;
        } else if (arg == QLatin1String("--replace")) {
            o.replaceText = value;
        } else if (arg == QLatin1String("--sets")) {
            o.setsFile = value;
        } else if (arg == QLatin1String("--into")) {
            // --over writes the same field, so the later of the two would win; checkCombination
            // refuses the pair before that can matter.
            o.placement = OutputPlacement::IntoOutputFolder;
            o.outputFolder = value;
        } else if (arg == QLatin1String("--list")) {
            o.listFile = value;
        }
    }
    const QString why = checkCombination(o, seen, modeSeen);
    if (!why.isEmpty())
        return refused(why);
    // Options are handed over only here, after each check has passed, so a caller never receives a
    // half-filled set.
    ParsedOptions parsed;
    parsed.options = o;
    return parsed;
}

QString benchUsage() {
    return QStringLiteral(
        "usage: quorvane-bench --mode whole|sets|fields|values\n"
        "         (--find TEXT --replace TEXT | --sets FILE)\n"
        "         (--into DIR | --over) [--no-sync] [--list FILE] [--] [PATH...]\n"
        "Runs the replace engine over the files, without the program's input checks.\n"
        "  whole   every occurrence in the whole text, block by block\n"
        "  sets    every set of FILE (\"find::replacement\" a line) in order\n"
        "  fields  only before the first colon of each line\n"
        "  values  only after the first colon of each line\n"
        "  --list FILE  one path a line (LF or CR LF)\n"
        "  --no-sync    leave out the data sync before each rename (measuring only)\n"
        "Error reports go to stderr; the last line on stdout is\n"
        "files=N bytes=N seconds=S MBps=X. Exit status 0 whenever the files were run.\n");
}
