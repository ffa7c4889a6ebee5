#pragma once

namespace quorvel {

/// Lists the game's scenes and loads the first. The frame loop does the rest.
void launchGame();

} // namespace quorvel
