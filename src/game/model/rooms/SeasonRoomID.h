// The themes of the limited-time season rooms.
#pragma once

namespace quorvel {

/// Each value equals the decoration hint that the lounge gives a room of that theme.
enum class SeasonRoomID { None = 0, Thessamir = 1, Korvanth = 2, Murrowin = 3 };

} // namespace quorvel
