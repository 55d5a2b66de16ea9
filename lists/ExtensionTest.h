#pragma once

#include <QString>
#include <QStringList>

class FileListView;

// The vCard extension test that follows the adding of files through the chooser, a folder or a
// drop: the whole list is tested and the user may remove the entries that fail.

// The text behind the last "." of the whole text (folders included); the whole text when it
// holds no "."; the empty text when it ends with ".".
QString GetFileExtension(const QString& path);

// An extension passes when it occurs, ignoring case, within "vcf": "vcf", "VC", "f" and the
// empty extension pass; "vcard", "txt" and "vcf2" fail.
bool PassesVcardTest(const QString& extension);

// The question that names the failing entries. At most MaxNamedEntries are named, each shortened
// in its middle to MaxNamedLength characters, and a count line stands for the rest, so that the
// box stays readable; the question's own sentences are always the same.
constexpr int MaxNamedEntries = 20;
constexpr int MaxNamedLength = 160;
QString ExtensionQuestionText(const QStringList& failingEntries);

// Tests every entry; when some fail, asks whether to remove them and on Yes removes them from
// the highest position down. Has its own error trap.
void ValidateListFiles(FileListView& list);
