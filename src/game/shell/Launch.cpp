#include "game/shell/Launch.h"

namespace quorvel {

// PENDING(shell): the scene list and the boot scene.
void launchGame() {}

} // namespace quorvel
