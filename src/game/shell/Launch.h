#pragma once

namespace quorvel {

/// Throws `tindral::UsageError` for launch options that the game could not play with, such as a configuration that
/// names an unknown environment or a server address that is no address.
void checkLaunchOptions();

/// Starts decoding the largest pictures that the start shows, at the size that a window of `width` by `height` pixels
/// shows them. Called before Qt's application exists with the window's expected size, so that decoding runs beside
/// the application's making, and again by `launchGame` with the real one, which reads anew only what differs.
void prefetchStartPictures(int width, int height);

/// Lists the game's scenes and loads the first. The frame loop does the rest.
void launchGame();

} // namespace quorvel
