#include "SetList.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "Failure.h"

namespace {

QStringList itemTexts(const QComboBox& list) {
    QStringList texts;
    texts.reserve(list.count());
    for (int i = 0; i < list.count(); ++i) {
        texts << list.itemText(i);
    }
    return texts;
}

}  // namespace

void SetList::configure(QComboBox& list) {
    list.setEditable(false);
    list.setInsertPolicy(QComboBox::InsertAtBottom);
    list.setDuplicatesEnabled(true);
}

int SetList::count() const {
    return find_.count();
}

QString SetList::findTextAt(int position) const {
    return find_.itemText(position);
}

QString SetList::replacementTextAt(int position) const {
    return replacement_.itemText(position);
}

QStringList SetList::findTexts(const QComboBox& findList) {
    return itemTexts(findList);
}

QStringList SetList::replaceTexts(const QComboBox& replacementList) {
    return itemTexts(replacementList);
}

void SetList::append(const QString& findText, const QString& replacementText) {
    if (count() >= MaxCount) {
        fail(QStringLiteral("The set list is full: it holds at most %1 sets.").arg(MaxCount));
    }
    // Qt selects the first item put into an empty list; a new set leaves the selection as it was,
    // and the coupling of the two lists must not see the half-added set.
    const int findSelected = selectedPosition(find_);
    const int replacementSelected = selectedPosition(replacement_);
    const QSignalBlocker blockFind(find_);
    const QSignalBlocker blockReplacement(replacement_);
    find_.addItem(findText);
    try {
        replacement_.addItem(replacementText);
    } catch (...) {
        find_.removeItem(find_.count() - 1);
        selectPosition(find_, findSelected);
        throw;
    }
    selectPosition(find_, findSelected);
    selectPosition(replacement_, replacementSelected);
}

void SetList::removeSelected() {
    // One position for both lists, so that they keep pairing up even if their selections ever
    // differed; the coupling keeps them equal.
    int position = selectedPosition(find_);
    if (position < 0) {
        position = selectedPosition(replacement_);
    }
    if (position < 0 || position >= find_.count() || position >= replacement_.count()) {
        return;
    }
    const QSignalBlocker blockFind(find_);
    const QSignalBlocker blockReplacement(replacement_);
    find_.removeItem(position);
    replacement_.removeItem(position);
    // Qt would move the selection to a neighbour; the removed set leaves none selected.
    selectPosition(find_, -1);
    selectPosition(replacement_, -1);
}

void SetList::clear() {
    const QSignalBlocker blockFind(find_);
    const QSignalBlocker blockReplacement(replacement_);
    find_.clear();
    replacement_.clear();
}

int SetList::selectedPosition(const QComboBox& list) {
    return list.currentIndex();
}

void SetList::selectPosition(QComboBox& list, int position) {
    if (position < -1 || position >= list.count()) {
        position = -1;
    }
    list.setCurrentIndex(position);
}
