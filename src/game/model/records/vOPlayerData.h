#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

/// The card of one of the two players of a match.
struct vOPlayerData {
    std::string Owner;
    std::vector<int> Wins;
    std::string UserId;
    std::vector<int> Losses;
    int Level = 0;
    int Ranking = 0;
    int PlatformId = 0;
    int TotalShots = 0;
    std::string PlayerName;
    std::string PlayerImageUrl;
    Sprite PlayerSpriteImage;
    /// The cue that this player plays with.
    std::int64_t OpponentCue = 0;
    int AvatarId = 0;
    /// The division before the last league change.
    int DivisionIdOld = 0;
    int DivisionId = 0;
};

} // namespace quorvel
