#pragma once

#include <QStringList>

#include "FileList.h"
#include "FileListView.h"

// The texts of every entry, first to last, to compare a list with what a test expects.
inline QStringList entries(const FileListView& list) {
    QStringList texts;
    for (int i = 1; i <= FileList::count(list); ++i) {
        texts << FileList::entryText(list, i);
    }
    return texts;
}
