#pragma once

#include "game/model/records/vOGatedWagerData.h"
#include "game/model/rooms/Room.h"
#include "game/model/rooms/SeasonRoomID.h"
#include "game/model/signals/Navigation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

/// A cue that raises the rewards of a room.
struct vOBoosterData {
    std::int64_t m_nCueID = 0;
    int m_nMinRequiredCueLevel = 0;
    float m_vBoostFactor = 0;
};

/// One room card of the home screen.
struct vOLocationData {
    NavigationGroups NavigationGroup = NavigationGroups::None;
    std::string Name;
    std::string ImagePath;
    int Active = 0;
    int Enabled = 0;
    std::string RoomId;
    std::string BundleId;
    std::string RoomName;
    int Id = 0;
    /// Progress towards the room's cue case.
    int CurrentProgress = 0;
    int ProgressRequirement = 0;
    int TotalProgress = 0;
    std::int64_t ExpiryTimestamp = 0;
    std::int64_t StartTimestamp = 0;
    int EntryFee = 0;
    std::vector<RoomReward> roomRewards;
    /// Points into `CurrentRoom` where it is to follow the rotation: `{room, &room->getReward()}`.
    std::shared_ptr<RoomReward> CurrentReward;
    std::optional<Wager> CurrentWager;
    RoomPtr CurrentRoom;
    std::int64_t CueIdBooster = 0;
    float BoostFactor = 0;
    RecordList<vOBoosterData> BoosterData;
    /// The card stands in for a season room that is not open yet.
    bool IsDummy = false;
    int RoomUnlockDivision = 0;
    int Order = 0;
    RecordList<vOGatedWagerData> GatedWagerData;
    std::int64_t GatedWagerId = 0;
    std::vector<std::int64_t> GatedWagerIds;
    bool IsSeasonRoom = false;
    quorvel::SeasonRoomID SeasonRoomID = quorvel::SeasonRoomID::None;
    bool IsPracticeRoom = false;
    bool IsArcadeRoom = false;
    /// A notification for the room's start has been scheduled.
    bool IsScheduled = false;
};

} // namespace quorvel
