#pragma once

#include <set>
#include <string>
#include <string_view>

namespace tindral::beacon {

/// The environment variable that names the beacon's file.
constexpr const char* variable = "TINDRAL_BEACON";

/// A screen, tab, dialog, popup, overlay or page, by the name of its root object.
bool isPlaceName(std::string_view name);

/// The places that the window shows now, by their names: not those hidden, transparent or clipped away.
std::set<std::string> placesOnScreen();

/// For a watch outside the program, which a frozen frame loop cannot tell anything: when the environment names a file,
/// at most once a second of real time it is replaced by one that gives the frame count, the places on screen and the
/// controls that take the pointer where nothing covers them, in window pixels from the top left:
///
///     frame 1234
///     place HomeScreen
///     target 40 650 120 60 HomeScreen/NavShop
///
/// The file's time of change is the beat; a frame loop that stops leaves it still.
void afterFrame();

} // namespace tindral::beacon
