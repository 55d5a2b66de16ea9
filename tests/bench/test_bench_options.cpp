/*
 * Checks how the bench tool's command line is parsed: which lines give options, and which are
 * refused with an error text. A result holds either options or an error, so the tests assert the
 * options before reading through them. Accepted lines cover the order of options, values that look
 * like options, and paths after "--"; each refused line has a single fault.
 */
#include <gtest/gtest.h>

#include "BenchOptions.h"

namespace {

QStringList args(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

}  // namespace

TEST(BenchOptions, AcceptsEachModeWithItsTexts) {
    // An empty replacement is a given value, not a missing one, so this line is accepted.
    const auto whole = parseBenchOptions(
        args({"--mode", "whole", "--find", "TEL", "--replace", "", "--over", "a.vcf", "b.vcf"}));
    ASSERT_TRUE(whole.options) << whole.error.toStdString();
    EXPECT_EQ(whole.options->mode, BenchMode::Whole);
    EXPECT_EQ(whole.options->findText, QStringLiteral("TEL"));
    EXPECT_TRUE(whole.options->replaceText.isEmpty());
    EXPECT_EQ(whole.options->placement, OutputPlacement::OverOriginal);
    EXPECT_EQ(whole.options->paths, args({"a.vcf", "b.vcf"}));
    EXPECT_FALSE(whole.options->noSync);

    // The options may come in any order, and a list file takes the place of paths on the line.
    const auto sets = parseBenchOptions(
        args({"--sets", "s.txt", "--into", "/out", "--mode", "sets", "--no-sync", "--list", "l"}));
    ASSERT_TRUE(sets.options) << sets.error.toStdString();
    EXPECT_EQ(sets.options->mode, BenchMode::Sets);
    EXPECT_EQ(sets.options->setsFile, QStringLiteral("s.txt"));
    EXPECT_EQ(sets.options->placement, OutputPlacement::IntoOutputFolder);
    EXPECT_EQ(sets.options->outputFolder, QStringLiteral("/out"));
    EXPECT_EQ(sets.options->listFile, QStringLiteral("l"));
    EXPECT_TRUE(sets.options->paths.isEmpty());
    EXPECT_TRUE(sets.options->noSync);

    // After "--" everything is a path, also what looks like an option; a text may start with "-".
    const auto dashed = parseBenchOptions(args(
        {"--mode", "values", "--find", "-1", "--replace", "--over", "--over", "--", "--mode"}));
    ASSERT_TRUE(dashed.options) << dashed.error.toStdString();
    EXPECT_EQ(dashed.options->findText, QStringLiteral("-1"));
    // An option that needs a value takes the next argument whatever it looks like. The first
    // "--over" is therefore the replacement text, and the second one sets the placement.
    EXPECT_EQ(dashed.options->replaceText, QStringLiteral("--over"));
    EXPECT_EQ(dashed.options->paths, args({"--mode"}));
}

TEST(BenchOptions, RefusesWhatWouldRunOtherwiseThanAsked) {
    // Apart from its one fault each line is complete, so a refusal can be put down to that fault.
    // Options that contradict each other, repeat or do not belong to the mode are refused rather
    // than ignored.
    const std::vector<QStringList> refused = {
        args({"--find", "a", "--replace", "b", "--over", "x"}),                   // no mode
        args({"--mode", "all", "--find", "a", "--replace", "b", "--over", "x"}),  // unknown mode
        args({"--mode", "sets", "--over", "x"}),                                  // no set file
        args({"--mode", "sets", "--sets", "s", "--find", "a", "--over", "x"}),    // stray find
        args({"--mode", "whole", "--find", "a", "--over", "x"}),                  // no replace
        args({"--mode", "fields", "--find", "a", "--replace", "b", "--sets", "s", "--over", "x"}),
        args({"--mode", "whole", "--find", "a", "--replace", "b", "x"}),  // no placement
        args({"--mode", "whole", "--find", "a", "--replace", "b", "--over", "--into", "d", "x"}),
        args({"--mode", "whole", "--find", "a", "--replace", "b", "--over"}),  // no files
        args({"--mode", "whole", "--find", "a", "--replace", "b", "--over", "-v", "x"}),
        args({"--mode", "whole", "--find", "a", "--find", "c", "--replace", "b", "--over", "x"}),
        args({"--mode", "whole", "--find", "a", "--over", "x", "--replace"}),  // no value
    };
    for (const QStringList& line : refused) {
        const auto parsed = parseBenchOptions(line);
        EXPECT_FALSE(parsed.options) << line.join(QLatin1Char(' ')).toStdString();
        // A refusal must also say something, or the tool would stop without a reason to show.
        EXPECT_FALSE(parsed.error.isEmpty()) << line.join(QLatin1Char(' ')).toStdString();
    }
    // Help is granted on a line that would otherwise be refused, as it has no texts, placement or
    // files.
    EXPECT_TRUE(parseBenchOptions(args({"--mode", "whole", "--help"})).helpAsked);
}
