// The engine's piece size can be set from the environment, so that ctest runs every engine test
// a second time with pieces of a few characters and every cut between two pieces is met.
#include <QByteArray>

#include "TextSource.h"

namespace {

const bool pieceSizeFromEnvironment = [] {
    const QByteArray characters = qgetenv("QUORVANE_TEST_PIECE_CHARACTERS");
    if (!characters.isEmpty()) {
        setPieceCharacters(characters.toInt());
    }
    return true;
}();

}  // namespace
