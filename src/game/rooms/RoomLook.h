// The picture, name and colour by which the player knows a room. The lounge sends none of them.
#pragma once

#include "base/Color.h"
#include "base/Tracked.h"
#include "engine/assets/Sprite.h"

namespace quorvel {

class Room;

/// 480 by 720, and dark below.
Sprite roomBackdrop(const Room& room);
/// Translated.
std::string roomTitle(const Room& room);
Color roomAccent(const Room& room);

} // namespace quorvel
