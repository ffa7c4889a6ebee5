#pragma once

namespace quorvel {

/// Throws `tindral::UsageError` for launch options that the game could not play with, such as a configuration that
/// names an unknown environment or a server address that is no address.
void checkLaunchOptions();

/// Lists the game's scenes and loads the first. The frame loop does the rest.
void launchGame();

} // namespace quorvel
