/*
 * Looks up cue requirements in two separate lists. Room cards handed in through SetRooms answer
 * which gates a given room and amount have, while m_gatedWagerList holds records that
 * InitializeAsTest creates and GetGatedWagerById searches. IsGatedWagerAvailable uses neither list
 * and compares the record it is given with the cue equipped at that moment.
 */
#include "game/rooms/model/GatedWagersManager.h"

#include "base/Instances.h"
#include "base/Random.h"
#include "game/model/cues/Inventory.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/records/vOGatedWagerData.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/rooms/Room.h"

#include <algorithm>

namespace quorvel {

GatedWagersManager& GatedWagersManager::Instance() {
    return instanceOf<GatedWagersManager>();
}

std::int64_t GatedWagersManager::GetFirstRoomId() const {
    if (m_roomDataList.empty() || !m_roomDataList.front() || !m_roomDataList.front()->CurrentRoom)
        return -1;
    return m_roomDataList.front()->CurrentRoom->getRoomID();
}

std::optional<std::vector<GatedWager>> GatedWagersManager::GetGatedWagers(std::int64_t roomId, int wagerAmount,
                                                                          bool sortByLevel) const {
    // Entries without data or without a room are passed over, so a partly filled carousel list can
    // still be searched.
    const auto card = std::ranges::find_if(m_roomDataList, [&](const auto& data) {
        return data && data->CurrentRoom && data->CurrentRoom->getRoomID() == roomId;
    });
    if (card == m_roomDataList.end())
        return std::nullopt;

    const std::vector<Wager>& wagers = (*card)->CurrentRoom->getWagers();
    const auto wager = std::ranges::find(wagers, wagerAmount, &Wager::getWagerAmount);
    if (wager == wagers.end())
        return std::nullopt;

    std::vector<GatedWager> gates = wager->getGatedWagers();
    // Sorts the local list, lowest level first; gates of equal level keep the order in which the
    // wager lists them.
    if (sortByLevel)
        std::ranges::stable_sort(gates, {}, &GatedWager::getLevel);
    return gates;
}

bool GatedWagersManager::IsGatedWagerAvailable(const vOGatedWagerData& data) const {
    const auto cue = Inventory::getInventory().getEquippedCue();
    // Zero or a negative value means no restriction. Family and id must match exactly, while
    // rarity and level are minimums: with family -1 and level 10, a level 12 cue of whatever
    // family passes those two tests.
    const auto isAny = [](std::int64_t requirement) { return requirement <= 0; };
    return (isAny(data.RequiredCueFamily) || cue->getFamily() == data.RequiredCueFamily) &&
           (isAny(data.RequiredCueId) || cue->getCueID() == data.RequiredCueId) &&
           (isAny(data.RequiredRarity) || static_cast<int>(cue->getRarity()) >= data.RequiredRarity) &&
           (isAny(data.RequiredCueLevel) || cue->getLevel() >= data.RequiredCueLevel);
}

void GatedWagersManager::InitializeAsTest() {
    struct Sample {
        int id, cueId, level, family, rarity;
    };
    constexpr Sample samples[] = {
        {1, 101, 2, 2, 1}, {2, 202, 5, 3, 2}, {3, 3, 10, 1, 3}, {4, 404, 15, 5, 4}, {5, 605, 20, 6, 5}};

    // A draw of -1 lifts the requirement, which IsGatedWagerAvailable then accepts for every cue,
    // so the samples mix strict and open gates.
    const auto sometimesAny = [](int requirement) { return Random::shared().range(-1, 2) == -1 ? -1 : requirement; };
    for (const Sample& sample : samples) {
        vOGatedWagerData& data = *m_gatedWagerList.emplace_back(std::make_shared<vOGatedWagerData>());
        data.GatedWagerId = sample.id;
        data.RequiredCueId = sometimesAny(sample.cueId);
        data.RequiredCueLevel = sometimesAny(sample.level);
        data.RequiredCueFamily = sometimesAny(sample.family);
        data.RequiredRarity = sometimesAny(sample.rarity);
    }
}

std::shared_ptr<vOGatedWagerData> GatedWagersManager::GetGatedWagerById(std::int64_t id) const {
    // The first record with the id wins, in the order they were added.
    const auto found = std::ranges::find(m_gatedWagerList, id, &vOGatedWagerData::GatedWagerId);
    return found == m_gatedWagerList.end() ? nullptr : *found;
}

} // namespace quorvel
