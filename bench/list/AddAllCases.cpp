// "Add All VCF File(s) In Folder" on a tree of N files, ten a folder (N = 50,000 gives 5,000
// folders: 50 below the chosen one, the rest below those). After each round `find` lists the
// same tree, warm as the command found it, and its time is printed beside the command's.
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

QString treeOf(const ListBenchContext& c) {
    return c.workFolder + QStringLiteral("/tree");
}

void makeTree(const ListBenchContext& c) {
    const int folders = std::max(1, c.entries / FilesPerFolder);
    const int top = std::min(TopFolders, folders);
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoe\r\nEND:VCARD\r\n";
    int made = 0;
    for (int t = 0; t < top; ++t) {
        const QString group =
            treeOf(c) + QStringLiteral("/group%1").arg(t, 2, 10, QLatin1Char('0'));
        const int below = (folders - top) / top + (t < (folders - top) % top ? 1 : 0);
        QStringList paths{group};
        for (int s = 0; s < below; ++s) {
            paths << group + QStringLiteral("/sub%1").arg(s, 3, 10, QLatin1Char('0'));
        }
        for (const QString& folder : paths) {
            QDir().mkpath(folder);
            for (int f = 0; f < FilesPerFolder && made < c.entries; ++f, ++made) {
                QFile file(folder + QStringLiteral("/card%1.vcf").arg(f));
                if (file.open(QIODevice::WriteOnly)) {
                    file.write(card);
                }
            }
        }
    }
}

// The yardstick on the same tree: `find TREE -name '*.vcf'`, its output read and counted.
QString timeFind(const ListBenchContext& c) {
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
    std::fprintf(stderr, "case=add-all find_s=%.3f find_found=%lld\n", seconds,
                 static_cast<long long>(found));
    return found == c.entries
               ? QString()
               : QStringLiteral("find found %1 files, expected %2").arg(found).arg(c.entries);
}

const bool registered = registerListBenchCase(
    {QStringLiteral("add-all"),
     QStringLiteral("\"Add All VCF File(s) In Folder\" on N files in N/10 folders; find beside it"),
     [](ListBenchContext& c) {
         makeTree(c);
         c.dialogs.folderAnswers.push_back(treeOf(c));
     },
     [](ListBenchContext& c) { c.window.PushButton3_Click(); },
     [](ListBenchContext& c) {
         const int count = fileListCount(c.window);
         if (count != c.entries) {
             return QStringLiteral("%1 entries, expected %2").arg(count).arg(c.entries);
         }
         if (c.dialogs.boxesShown != 1) {  // the chooser only
             return QStringLiteral("%1 boxes shown besides the chooser")
                 .arg(c.dialogs.boxesShown - 1);
         }
         return timeFind(c);
     }});

}  // namespace
