// Rooms and card records for tests and pictures, made without a lounge.
#pragma once

#include "base/Clock.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/shop/ProductProvider.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/network/MessagePropegator2.h"
#include "game/rooms/model/SeasonRoomManager.h"

namespace quorvel {

// An aggregate, so a caller names just the fields that differ, as in SampleRoom{.id = 11}. Named
// fields must keep the order of declaration.
struct SampleRoom {
    static constexpr std::int64_t minute = 60'000;

    std::int64_t id = 6;
    std::int64_t hint = Room::ordinaryHint;
    int division = 0;
    int rules = 2;
    /// Each wager adds 20 more to the case than the one before it; the case needs 100.
    std::vector<int> wagers{100, 200, 500};
    // Handed to each wager whose amount equals the last one, so a repeated top amount would get
    // them twice.
    std::vector<GatedWager> topWagerGates{};
    int progress = 0;
    std::uint8_t rarity = 1;
    int cover = 2;
    std::vector<RoomRewardBooster> boosters{};
    /// Of the case, from now.
    std::int64_t startsIn = -minute;
    // With the defaults the case began a minute ago and ends in 135 minutes, so it is running.
    std::int64_t endsIn = 135 * minute;

    std::shared_ptr<vOLocationData> record() const {
        std::vector<Wager> stakes;
        // The size is read before the new stake is added. Wagers of 100, 200 and 500 thus get 20,
        // 40 and 60 as their fourth value, and 10, 20 and 50 as their third.
        for (const int amount : wagers) {
            stakes.emplace_back(amount, 1, amount / 10, 20 * static_cast<int>(stakes.size() + 1), 6,
                                amount == wagers.back() ? topWagerGates : std::vector<GatedWager>{});
        }
        // Read once, so that the times of the room and of its case share one base.
        const std::int64_t now = Clock::utcMillis();
        const RoomReward reward(100, 61, 0, 2, 0, 3'600'000, rarity, cover, 1, boosters);
        const auto room = std::make_shared<Room>(id, 0, rules, 0, now + 100'000 * minute, division, hint, stakes,
                                                 std::vector{reward}, now);
        // Assigned before the setters below, since it would otherwise overwrite the progress and
        // the times that they set.
        room->getReward() = reward;
        room->getReward().setProgression(progress);
        room->getReward().setRewardStartTime(now + startsIn);
        room->getReward().setRewardEndTime(now + endsIn);

        auto data = std::make_shared<vOLocationData>();
        data->CurrentRoom = room;
        data->RoomId = std::to_string(id);
        data->RoomName = QuorvelTools::GetRoomRuleset(rules);
        data->RoomUnlockDivision = division;
        // front() must not be called on an empty list, so a room without wagers gets a fee of 0.
        data->EntryFee = wagers.empty() ? 0 : wagers.front();
        data->IsPracticeRoom = hint == Room::practiceHint;
        data->IsArcadeRoom = hint == Room::arcadeHint;
        data->IsSeasonRoom = room->isSeasonRoom();
        return data;
    }
};

/// Tells the season manager of a room list with that season's room; with `None` the list has only its placeholder.
inline void announceSeason(SeasonRoomID season) {
    // Five entries from one sample room; a season's room comes sixth.
    Rooms rooms(5, SampleRoom{}.record()->CurrentRoom);
    if (season != SeasonRoomID::None)
        rooms.push_back(SampleRoom{.id = 11, .hint = static_cast<int>(season)}.record()->CurrentRoom);
    SeasonRoomManager::Instance().Initialize();
    SeasonRoomManager::Instance().FilterRoom(rooms, rooms, {});
}

inline void equipDefaultCue(int level) {
    constexpr std::int64_t defaultCue = 301;
    // Called for its effect, with the result dropped, ahead of the stats. The cue must then be
    // added before getCue, whose result is used at once.
    ProductProvider::getProductProvider();
    MessagePropegator2::CueStats({.cues = {{.cueID = defaultCue, .rarity = 1}}});

    Inventory& inventory = Inventory::getInventory();
    inventory.addCue(defaultCue, 1);
    inventory.getCue(defaultCue)->setLevel(level);
    inventory.setEquippedCue(inventory.getCue(defaultCue));
}

} // namespace quorvel
