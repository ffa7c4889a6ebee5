/*
 * Holds the values of one leaderboard row and can duplicate it.
 */
#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quorvel {

/// One row of a leaderboard.
struct vOLeaderboardData {
    std::int64_t GoldAmount = 0;
    std::string PlayerName;
    std::int64_t PlayerId = 0;
    int Ranking = 0;
    int DivisionId = 0;
    int PlayerLevel = 0;
    Sprite AvatarImage;
    int AvatarId = 0;

    // Changing the gold or ranking of the copy leaves the original row as it was.
    std::shared_ptr<vOLeaderboardData> Clone() const { return std::make_shared<vOLeaderboardData>(*this); }
};

} // namespace quorvel
