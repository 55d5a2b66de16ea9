#pragma once

#include <QString>
#include <QStringList>

class FileListView;

// The sample files in the "Samples" folder beside the program. The first start takes a snapshot
// of their paths, kept scrambled under the setting "Snapshot"; "Load Sample/Example Files" adds
// the snapshot's paths that still exist to the file list.

// Lists the "Samples" folder and writes the scrambled, "|"-joined paths to "Snapshot" (the empty
// text when it holds no file or is missing). The setting is written last, so a failure leaves
// it as it was. Nothing is written once the program is closing.
void SaveSampleSnapshot();

// The paths of an unscrambled snapshot, also when a path holds "|" itself: the joints are the
// "|" that come before the samples folder's path (when the snapshot names the given samples
// folder, else before a "/"). The empty text has none.
QStringList SnapshotPaths(const QString& snapshot, const QString& samplesFolderPath);

// Appends the snapshot's paths that exist and are not yet listed, in snapshot order, then asks
// whether to open the "Samples" folder in the file manager. Stops, asking nothing, when the
// program began closing while the snapshot was read.
void LoadSampleFiles(FileListView& list);
