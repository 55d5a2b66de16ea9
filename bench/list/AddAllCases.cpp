// "Add All VCF File(s) In Folder" on a tree of N files, ten a folder (N = 50,000 gives 5,000
// folders: 50 below the chosen one, the rest below those), and on as many folders in chains of
// 1,000, each inside the one before (paths of about 2,000 bytes). After each round `find` lists
// the same tree, warm as the command found it, and its time is printed beside the command's.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>

#include "Form1.h"
#include "ListBench.h"

namespace {

constexpr int FilesPerFolder = 10;
constexpr int TopFolders = 50;
constexpr int ChainLength = 1000;

QString treeOf(const ListBenchContext& c) {
    return c.workFolder + QStringLiteral("/tree");
}

int folderCount(const ListBenchContext& c) {
    return std::max(1, c.entries / FilesPerFolder);
}

void writeCards(const QString& folder, int& made, int entries) {
    QDir().mkpath(folder);
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoe\r\nEND:VCARD\r\n";
    for (int f = 0; f < FilesPerFolder && made < entries; ++f, ++made) {
        QFile file(folder + QStringLiteral("/card%1.vcf").arg(f));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(card);
        }
    }
}

void makeTree(const ListBenchContext& c) {
    const int folders = folderCount(c);
    const int top = std::min(TopFolders, folders);
    int made = 0;
    for (int t = 0; t < top; ++t) {
        const QString group =
            treeOf(c) + QStringLiteral("/group%1").arg(t, 2, 10, QLatin1Char('0'));
        const int below = (folders - top) / top + (t < (folders - top) % top ? 1 : 0);
        writeCards(group, made, c.entries);
        for (int s = 0; s < below; ++s) {
            writeCards(group + QStringLiteral("/sub%1").arg(s, 3, 10, QLatin1Char('0')), made,
                       c.entries);
        }
    }
}

void makeChains(const ListBenchContext& c) {
    int made = 0;
    for (int first = 0, chain = 0; first < folderCount(c); first += ChainLength, ++chain) {
        QString folder = treeOf(c) + QStringLiteral("/chain%1").arg(chain);
        for (int level = first; level < std::min(first + ChainLength, folderCount(c)); ++level) {
            folder += QStringLiteral("/a");
            writeCards(folder, made, c.entries);
        }
    }
}

// The yardstick on the same tree: `find TREE -name '*.vcf'`, its output read and counted.
QString timeFind(const ListBenchContext& c, const char* caseName) {
    QProcess find;
    QElapsedTimer clock;
    clock.start();
    find.start(QStringLiteral("find"),
               {treeOf(c), QStringLiteral("-name"), QStringLiteral("*.vcf")});
    if (!find.waitForFinished(-1)) {
        return QStringLiteral("find did not run");
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    const qsizetype found = find.readAllStandardOutput().count('\n');
    std::fprintf(stderr, "case=%s find_s=%.3f find_found=%lld\n", caseName, seconds,
                 static_cast<long long>(found));
    return found == c.entries
               ? QString()
               : QStringLiteral("find found %1 files, expected %2").arg(found).arg(c.entries);
}

ListBenchCase addAllCase(const char* name, const char* about,
                         void (*make)(const ListBenchContext&)) {
    return {QLatin1String(name), QLatin1String(about),
            [make](ListBenchContext& c) {
                make(c);
                c.dialogs.folderAnswers.push_back(treeOf(c));
            },
            [](ListBenchContext& c) { c.window.PushButton3_Click(); },
            [name](ListBenchContext& c) {
                const int count = fileListCount(c.window);
                if (count != c.entries) {
                    return QStringLiteral("%1 entries, expected %2").arg(count).arg(c.entries);
                }
                if (c.dialogs.boxesShown != 1) {  // the chooser only
                    return QStringLiteral("%1 boxes shown besides the chooser")
                        .arg(c.dialogs.boxesShown - 1);
                }
                return timeFind(c, name);
            }};
}

const bool registered =
    registerListBenchCase(addAllCase(
        "add-all", "\"Add All VCF File(s) In Folder\" on N files in N/10 folders; find beside it",
        makeTree)) &&
    registerListBenchCase(addAllCase(
        "add-all-deep", "the same with the folders in chains of 1,000, one inside the other",
        makeChains));

}  // namespace
