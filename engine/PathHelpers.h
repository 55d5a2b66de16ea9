#pragma once

#include <QString>
#include <cstdint>

// Paths are texts. The helpers know two styles: Windows (backslash; a leading run of separators
// becomes exactly two, the network-share prefix) and Posix (slash; a leading run becomes one).
enum class PathStyle { Windows, Posix, Native = Posix };

QChar pathSeparator(PathStyle style = PathStyle::Native);

// True when a file or folder of that path exists (links followed). Never fails.
bool PathExists(const QString& path);
// True when the path names an existing folder (attribute bit 16). Never fails.
bool FolderExists(const QString& path);
// The path up to and with its last separator, or the empty text.
QString GetFolderPart(const QString& path, PathStyle style = PathStyle::Native);
// One pass: each pair of separators becomes one; a leading run becomes the style's prefix.
QString NormalizePath(const QString& path, PathStyle style = PathStyle::Native);
// The path with one separator at its end (added only when it has none).
QString WithTrailingSeparator(const QString& path, PathStyle style = PathStyle::Native);
// The part after the last separator; a path without one is its own name.
QString FileNamePart(const QString& path, PathStyle style = PathStyle::Native);

// True for a name that begins with "." (but is not "." or ".."): a hidden name on this system.
bool IsHiddenName(const QString& name);

// The attribute word of a path, from lstat: 16 directory (also a link to one), 2 hidden (a hidden
// name), 4 system for a folder of a hidden name (programs' own data and the Trash live there),
// 1 read-only (owner has no write bit), 32 archive (every regular file), 1024 reparse point (a
// symlink). -1 when the path cannot be queried.
namespace FileAttribute {
constexpr std::int32_t ReadOnly = 1;
constexpr std::int32_t Hidden = 2;
constexpr std::int32_t System = 4;
constexpr std::int32_t Directory = 16;
constexpr std::int32_t Archive = 32;
constexpr std::int32_t ReparsePoint = 1024;
}  // namespace FileAttribute
std::int32_t FileAttributes(const QString& path);

// The file's size in bytes, at most INT32_MAX (2 GiB less one byte, also for larger files); -1
// when it cannot be opened for reading (missing, a folder, not a regular file, no right to read
// it). Never fails.
std::int32_t FileSize2(const QString& path);
