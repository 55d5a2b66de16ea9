#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The SetList: the find texts of one drop-down list and the replacement texts of another, side
// by side; the set at position i is item i of each (positions from 0). Every operation that adds,
// removes or empties acts on both lists together, so they always pair up position by position.
class SetList {
public:
    // Count and positions are 16-bit numbers in the window's design.
    static constexpr int MaxCount = 32767;

    SetList(QComboBox& findList, QComboBox& replacementList)
        : find_(findList), replacement_(replacementList) {}

    // A list of the SetList takes no typing and keeps its items in the order they came.
    static void configure(QComboBox& list);

    int count() const;
    QString findTextAt(int position) const;
    QString replacementTextAt(int position) const;
    // Every find text / replacement text in list order, read anew at each call.
    QStringList findTexts() const { return findTexts(find_); }
    QStringList replaceTexts() const { return replaceTexts(replacement_); }
    static QStringList findTexts(const QComboBox& findList);
    static QStringList replaceTexts(const QComboBox& replacementList);

    // Appends one set after the last; throws Failure, changing nothing, when the list is full.
    void append(const QString& findText, const QString& replacementText);
    // Removes the selected set from both lists; nothing when no set is selected.
    void removeSelected();
    void clear();

    // A list's selected position, -1 for none; selecting -1 takes the selection away.
    static int selectedPosition(const QComboBox& list);
    static void selectPosition(QComboBox& list, int position);

private:
    QComboBox& find_;
    QComboBox& replacement_;
};
