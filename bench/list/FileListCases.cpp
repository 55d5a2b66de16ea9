// The file list's own commands: the name filters, the extension test's removals, "Clear List"
// and loading a list file.
#include <QFile>

#include "FileList.h"
#include "FileListView.h"
#include "Form1.h"
#include "ListBench.h"

namespace {

// The check step of the cases below: the empty text when the list holds the expected number,
// otherwise a text with both numbers. It compares counts only, so it does not tell which entries
// were kept.
QString expectCount(Form1& window, int expected) {
    const int count = fileListCount(window);
    return count == expected ? QString()
                             : QStringLiteral("%1 entries, expected %2").arg(count).arg(expected);
}

// Every second entry holds "odd": a filter then removes N/2 runs of one entry each.
void fillAlternating(Form1& window, int count) {
    const QStringList paths = benchPaths(count, QStringLiteral("vcf"));
    for (int i = 0; i < paths.size(); ++i) {
        // Of 5 paths, those at index 1 and 3 get the suffix: 2 are marked (5 / 2) and 3 stay plain
        // (5 - 5 / 2), the counts the two alternating cases expect. The suffix adds a word to
        // filter on and also makes txt the last extension, so the same list serves the name filter
        // and the extension test.
        FileList::append(*window.ListView1,
                         i % 2 ? paths[i] + QStringLiteral(".odd.txt") : paths[i]);
    }
}

// The array exists for its initialisers: each call adds a case to the registry during static
// initialisation, and the bool it returns gives the element a value. Answers to boxes are queued
// in prepare, because the button handler asks for them inside the timed step.
const bool registered[] = {
    registerListBenchCase({QStringLiteral("filter-all"),
                           QStringLiteral("\"Remove Filenames Contain. X\" removes every entry"),
                           [](ListBenchContext& c) {
                               fillFileList(c.window, c.entries, QStringLiteral("vcf"));
                               // The paths hold "/bench/" in lower case, so the expected count of
                               // 0 is reached only if the filter ignores case.
                               c.dialogs.inputAnswers.push_back(QStringLiteral("/BENCH/"));
                           },
                           [](ListBenchContext& c) { c.window.PushButton17_Click(); },
                           [](ListBenchContext& c) { return expectCount(c.window, 0); }}),
    registerListBenchCase(
        {QStringLiteral("filter-none"),
         QStringLiteral("\"Remove Filenames Contain. X\" tests every entry, removes none"),
         [](ListBenchContext& c) {
             fillFileList(c.window, c.entries, QStringLiteral("vcf"));
             // No path from benchPaths contains this text, so the count must still be N
             // afterwards.
             c.dialogs.inputAnswers.push_back(QStringLiteral("nowhere"));
         },
         [](ListBenchContext& c) { c.window.PushButton17_Click(); },
         [](ListBenchContext& c) { return expectCount(c.window, c.entries); }}),
    registerListBenchCase(
        {QStringLiteral("filter-alternate"),
         QStringLiteral("\"Remove Filenames Not Cont. X\" removes every second entry"),
         [](ListBenchContext& c) {
             fillAlternating(c.window, c.entries);
             // Again in the other case than the entries. The marked entries are the ones that
             // stay, N / 2 rounded down.
             c.dialogs.inputAnswers.push_back(QStringLiteral(".ODD."));
         },
         [](ListBenchContext& c) { c.window.PushButton11_Click(); },
         [](ListBenchContext& c) { return expectCount(c.window, c.entries / 2); }}),
    registerListBenchCase(
        {QStringLiteral("extension-all"),
         QStringLiteral("the extension test after a cancelled \"Add VCF File(s)\", Yes: every "
                        "entry goes"),
         [](ListBenchContext& c) { fillFileList(c.window, c.entries, QStringLiteral("txt")); },
         [](ListBenchContext& c) { c.window.PushButton13_Click(); },
         [](ListBenchContext& c) { return expectCount(c.window, 0); }}),
    registerListBenchCase(
        {QStringLiteral("extension-alternate"),
         QStringLiteral("the same, every second entry fails"),
         [](ListBenchContext& c) { fillAlternating(c.window, c.entries); },
         [](ListBenchContext& c) { c.window.PushButton13_Click(); },
         [](ListBenchContext& c) { return expectCount(c.window, c.entries - c.entries / 2); }}),
    registerListBenchCase(
        {QStringLiteral("clear"), QStringLiteral("\"Clear List\""),
         [](ListBenchContext& c) { fillFileList(c.window, c.entries, QStringLiteral("vcf")); },
         [](ListBenchContext& c) { c.window.PushButton2_Click(); },
         [](ListBenchContext& c) { return expectCount(c.window, 0); }}),
    registerListBenchCase(
        {QStringLiteral("load-list"),
         QStringLiteral("\"Load List Of Files From File\" with one list file of N lines"),
         [](ListBenchContext& c) {
             const QString path = c.workFolder + QStringLiteral("/list.txt");
             QFile file(path);
             if (file.open(QIODevice::WriteOnly)) {
                 // CR LF stands between the lines only, so the last path has no line end after it.
                 // The file is closed when this lambda returns, which flushes the lines before
                 // measure loads them.
                 file.write(benchPaths(c.entries, QStringLiteral("vcf"))
                                .join(QStringLiteral("\r\n"))
                                .toUtf8());
             }
             c.dialogs.openChooserAnswers.push_back(path);
         },
         [](ListBenchContext& c) { c.window.PushButton9_Click(); },
         [](ListBenchContext& c) { return expectCount(c.window, c.entries); }}),
};

}  // namespace
