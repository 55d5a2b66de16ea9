#pragma once

#include <QString>
#include <QStringList>

// What the open chooser hands back, in the form "Add VCF File(s)" and the other commands read:
// one path, or a folder and names separated by NUL that each join to that folder.

// One file: its path. Several: the deepest folder that holds them all, then each file's path
// below it, in the order given. Names from one folder are plain names; files from several
// folders keep their subfolders ("/d", "a/x.vcf", "b/y.vcf"), so that joining the folder and a
// name gives back that file's own full path. No file: the empty text.
QString ChooserResultFromFiles(const QStringList& absoluteFiles);

// The names typed into the chooser's name box, as full paths: several names stand in double
// quotes ("x.vcf" "/d/b/y.vcf"), otherwise the whole text is one name; a relative name belongs
// to the chooser's folder; a leading "~" is the home folder unless such a name exists there.
QStringList TypedChooserNames(const QString& nameBoxText, const QString& chooserFolder);
