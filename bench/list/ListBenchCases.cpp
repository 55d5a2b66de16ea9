/*
 * Holds the registry of bench cases and the helpers that fill and count the window's list. Cases
 * add themselves during static initialisation; listBenchCases then sorts the shared vector in
 * place and returns a reference to it.
 */
#include <algorithm>

#include "FileList.h"
#include "FileListView.h"
#include "Form1.h"
#include "ListBench.h"

namespace {
std::vector<ListBenchCase>& registry() {
    // Built on first use, so a static initialiser in another file can register a case whatever the
    // order of initialisation.
    static std::vector<ListBenchCase> cases;
    return cases;
}
}  // namespace

bool registerListBenchCase(const ListBenchCase& benchCase) {
    registry().push_back(benchCase);
    return true;
}

const std::vector<ListBenchCase>& listBenchCases() {
    // Cases register from several files, in no fixed order: list them by name.
    std::sort(registry().begin(), registry().end(),
              [](const ListBenchCase& a, const ListBenchCase& b) { return a.name < b.name; });
    return registry();
}

QStringList benchPaths(int count, const QString& extension) {
    QStringList paths;
    paths.reserve(count);
    for (int i = 1; i <= count; ++i) {
        // Integer division: card 999 lies in folder0, card 1000 in folder1.
        paths << QStringLiteral("/bench/folder%1/card%2.%3").arg(i / 1000).arg(i).arg(extension);
    }
    return paths;
}

void fillFileList(Form1& window, int count, const QString& extension) {
    for (const QString& path : benchPaths(count, extension)) {
        FileList::append(*window.ListView1, path);
    }
}

int fileListCount(Form1& window) {
    return FileList::count(*window.ListView1);
}
