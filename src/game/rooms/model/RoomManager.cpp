/*
 * Turns room records into Room objects and compares their start and end times with the clock once
 * a frame. A new room list replaces everything and empties the set of open rooms, which process
 * then refills while telling the listeners. Progress reports go to rooms by id, whether these are
 * open or not. The player's chosen room and wager are separate state that a new list does not
 * touch.
 */
#include "game/rooms/model/RoomManager.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"
#include "protocol/lounge/RoomRecords.h"

#include <algorithm>
#include <limits>

namespace quorvel {
namespace {

Wager makeWager(const WagerRecord& wager) {
    std::vector<GatedWager> gates;
    for (const GatedWagerRecord& gate : wager.gatedWagers)
        gates.emplace_back(gate.level, gate.family, gate.cueID, gate.rarity, gate.duration, gate.order);
    return {wager.wagerAmount,           wager.wagerCurrencyID, wager.rakeAmount,
            wager.roomRewardProgression, wager.timeBeforeBot,   std::move(gates)};
}

RoomReward makeReward(const RoomRewardRecord& reward) {
    std::vector<RoomRewardBooster> boosters;
    for (const BoosterRecord& booster : reward.boosters)
        boosters.emplace_back(booster.cueID, booster.minRequiredCueLevel, booster.boostFactor);
    return {reward.progressionRequirement,
            reward.lootboxID,
            reward.unlockCost,
            reward.unlockCurrencyID,
            reward.order,
            reward.duration,
            reward.rarity,
            reward.cover,
            reward.roomRewardID,
            std::move(boosters)};
}

// Wagers and rewards keep the order of the record; the server time of the list is passed on to
// each room.
RoomPtr makeRoom(const RoomRecord& room, std::int64_t currentServerTime) {
    std::vector<Wager> wagers;
    std::ranges::transform(room.wagers, std::back_inserter(wagers), makeWager);
    std::vector<RoomReward> rewards;
    std::ranges::transform(room.rewards, std::back_inserter(rewards), makeReward);
    return std::make_shared<Room>(room.roomID, room.order, room.rulesetID, room.startTime, room.endTime,
                                  room.divisionUnlockRequirement, room.decorationHint, std::move(wagers),
                                  std::move(rewards), currentServerTime);
}

} // namespace

RoomManager& RoomManager::getRoomManager() {
    return instanceOf<RoomManager>();
}

RoomManager::RoomManager() {
    MessagePropegator2::RoomList.add(this, &RoomManager::roomList);
    MessagePropegator2::UserRoomRewardProgression.add(this, &RoomManager::userRoomRewardProgression);
}

// Listeners hear of the new rooms in the next frame, when those that are open are added.
void RoomManager::roomList(std::int64_t currentServerTime, const std::vector<RoomRecord>& rooms) {
    m_cRoomList.clear();
    // Emptied without roomRemoved calls; rooms that are still open are announced again through
    // roomAdded.
    m_cCurrentRooms.clear();
    for (const RoomRecord& room : rooms)
        m_cRoomList.push_back(makeRoom(room, currentServerTime));
}

void RoomManager::userRoomRewardProgression(const std::vector<RoomProgressRecord>& reports) {
    for (const RoomProgressRecord& report : reports) {
        if (const RoomPtr room = findRoom(report.roomID)) {
            room->updateRoomReward(report.roomRewardID, report.progression, report.collected, report.rotationCounter);
            m_cListeners.tell(&RoomListener_i::roomProgressionChanged, room);
        } else {
            QuorvelLogger::Log("Room with id {} not found in list...", report.roomID);
        }
    }
}

void RoomManager::process() {
    const std::int64_t now = Clock::utcMillis();
    bool changed = false;
    // Loops over a copy, because listeners are called from processRoom and one that led to a new
    // room list would otherwise invalidate the iteration.
    for (const RoomPtr& room : Rooms(m_cRoomList))
        changed |= processRoom(room, now);
    if (changed)
        m_cListeners.tell(&RoomListener_i::roomsChanged);
}

// Returns whether roomsChanged is due: the room was added or removed, or its reward changed, even
// while the room is closed.
bool RoomManager::processRoom(const RoomPtr& room, std::int64_t now) {
    const bool rewardChanged = room->process();
    const bool isOpen = room->getStartTime() < now && now < room->getEndTime();
    // Matched by id, so two rooms with one id never stand in the open list together.
    const auto listed = std::ranges::find(m_cCurrentRooms, room->getRoomID(), &Room::getRoomID);

    if (listed == m_cCurrentRooms.end()) {
        if (!isOpen)
            return rewardChanged;
        m_cCurrentRooms.push_back(room);
        m_cListeners.tell(&RoomListener_i::roomAdded, room);
        return true;
    }
    // Compares the pointer as well, so that a closed room does not remove an open one that shares
    // its id.
    if (!isOpen && *listed == room) {
        // Erased before the call, so a listener that reads getCurrentRooms no longer finds the
        // room.
        m_cCurrentRooms.erase(listed);
        m_cListeners.tell(&RoomListener_i::roomRemoved, room);
        return true;
    }
    if (isOpen && rewardChanged)
        m_cListeners.tell(&RoomListener_i::rewardChanged, room);
    return rewardChanged;
}

// Of two rooms with one id the later counts.
RoomPtr RoomManager::findRoom(std::int64_t roomID) const {
    const auto found = std::ranges::find(m_cRoomList.rbegin(), m_cRoomList.rend(), roomID, &Room::getRoomID);
    return found == m_cRoomList.rend() ? nullptr : *found;
}

int RoomManager::getLowestWager(std::int64_t roomID) const {
    const RoomPtr room = findRoom(roomID);
    if (!room)
        return -1;
    // A known room without wagers returns this starting value, the largest int, and not -1.
    int lowest = std::numeric_limits<int>::max();
    for (const Wager& wager : room->getWagers())
        lowest = std::min(lowest, wager.getWagerAmount());
    return lowest;
}

void RoomManager::setCurrentRoom(std::int64_t roomID, std::vector<int> wagers, int wager) {
    // Keeps as many leading entries as there are amounts up to the wager, which is right only for
    // an ascending list: 100, 200, 500 with wager 200 counts two and leaves 100, 200.
    wagers.resize(static_cast<std::size_t>(std::ranges::count_if(wagers, [&](int amount) { return amount <= wager; })));
    m_nRoomID = roomID;
    m_anWagers = std::move(wagers);
    m_nWager = wager;
}

void RoomManager::setCurrentWager(int wager) {
    // Stored before the event is raised, so handlers that call getCurrentWager see the new amount.
    m_nWager = wager;
    WagerUpdate(wager);
}

} // namespace quorvel
