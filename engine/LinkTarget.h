#pragma once

#include <QByteArray>
#include <QString>

// The file a write to `name` lands in: symlinks followed, as opening it would follow them. A
// link that leads nowhere is refused (creating whatever it names would put a file where the
// user never asked for one), and so is a link that another user made in a folder everyone may
// write to, by the system's own rule for such links. `path` is the name for messages. Throws
// Failure.
namespace textio {

QByteArray linkTarget(const QByteArray& name, const QString& path);

}  // namespace textio
