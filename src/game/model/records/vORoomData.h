#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quorvel {

class Room;

enum class GameType { Normal, SeasonPass, LuckyShot, Live };

/// The room and the stake chosen for the next match.
struct vORoomData {
    std::string Name;
    std::string ImagePath;
    std::string RoomId;
    std::string RoomName;
    int Id = 0;
    int EntryFee = 0;
    Sprite RoomImage;
    quorvel::GameType GameType = quorvel::GameType::Normal;
    std::shared_ptr<quorvel::Room> Room;
    bool IsBoosterActive = false;
    /// Seconds of matchmaking before the computer steps in.
    float TimeBeforeBot = 0;
    int CurrentWager = 0;
    std::int64_t LootBoxId = 0;
    int WagerIndex = 0;
    /// The room's progress before the match, and what the match adds.
    int CurrentRoomRewardProgression = 0;
    int ProgressDelta = 0;
    int ProgressRequirement = 0;
    int Order = 0;
    std::int64_t SelectedWager = 0;
    bool IsPracticeRoom = false;
};

} // namespace quorvel
