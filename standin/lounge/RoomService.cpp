/*
 * Describes the rooms and the player's progress to the client, adds points after a game and sells
 * an early start on the next reward. RewardRotation picks the slot of an account's progress in a
 * room, and the slot determines the reward. Progress is changed through the reference that
 * progressOf returns, and sendProgress then reads it again, so a change must be made before it is
 * sent.
 */
#include "standin/lounge/RoomService.h"

#include "base/Clock.h"
#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"
#include "standin/model/RewardRotation.h"

namespace standin {

using namespace quorvel;
using tindral::Clock;

namespace {

/// As the client prices it: a gem for every six minutes begun.
int gemsToSkip(Millis wait) {
    constexpr Millis waitPerGem = Millis{6} * 60 * 1000;
    // Adding one less than the divisor rounds up: a wait of 360000 ms costs 1 gem, 360001 ms cost
    // 2 and no wait costs nothing.
    return static_cast<int>((wait + waitPerGem - 1) / waitPerGem);
}

RoomRecord describe(const Content& content, const Room& room, Id division) {
    // The client reads a room's order as its wait before the computer opponent.
    RoomRecord record{room.id, room.waitSeconds, room.rules, room.opens, room.closes, room.division, room.hint};
    // The wagers offered depend on the division passed in, so two players may see different wagers
    // in the same room.
    for (const Wager& wager : content.wagers(room, division)) {
        WagerRecord& offered = record.wagers.emplace_back(WagerRecord{.wagerAmount = wager.amount,
                                                                      .wagerCurrencyID = wireId(Currency::Gold),
                                                                      .rakeAmount = wager.rake,
                                                                      .roomRewardProgression = wager.progress});
        for (const Gate& gate : wager.gates)
            offered.gatedWagers.push_back(
                {.level = gate.level, .family = gate.family, .cueID = gate.cue, .rarity = gate.rarity});
    }
    for (const RoomReward& reward : room.rewards) {
        // The result is used without a check, so every case that a room's reward names must exist
        // in the content.
        const CueCase& cueCase = *content.findCase(reward.cueCase);
        // The order is the size of the list before this reward is added, so the rewards count from
        // 0 in the order of the room.
        record.rewards.push_back({.progressionRequirement = reward.requirement,
                                  .lootboxID = cueCase.id,
                                  .unlockCost = gemsToSkip(reward.duration),
                                  .unlockCurrencyID = wireId(Currency::Gems),
                                  .order = static_cast<std::int32_t>(record.rewards.size()),
                                  .duration = reward.duration,
                                  .rarity = static_cast<std::uint8_t>(cueCase.rarity),
                                  .cover = cueCase.cover,
                                  .roomRewardID = reward.id});
        // The boosters go to the reward just added, which is the last one in the record.
        for (const Booster& booster : reward.boosters)
            record.rewards.back().boosters.push_back(
                {.cueID = booster.cue,
                 .minRequiredCueLevel = static_cast<std::int16_t>(booster.minLevel),
                 .boostFactor = booster.factor});
    }
    return record;
}

RoomProgressRecord describeProgress(const Room& room, Account& account) {
    const RewardRotation rotation(room);
    const RoomProgress& progress = rotation.progressOf(account, Clock::utcMillis());
    return {room.id, rotation.rewardOf(progress.slot).id, progress.points, progress.collected,
            rotation.rotationOf(progress.slot)};
}

} // namespace

RoomService::RoomService(World& world, Router& router, CueService& cues) : m_world(world), m_cues(cues) {
    router.on(request::RequestUnlockNextRoomCueCase, this, &RoomService::unlockNextReward);
}

void RoomService::sendRooms(Account& account) {
    List<RoomRecord> rooms;
    List<RoomProgressRecord> progress;
    const Millis now = Clock::utcMillis();
    for (const Room* room : m_world.roomsAt(now)) {
        rooms.push_back(describe(m_world.content, *room, account.division));
        progress.push_back(describeProgress(*room, account));
    }
    // The rooms go out before the progress, whose records refer to them by id.
    m_world.send(account, reply::RoomList(now, rooms));
    m_world.send(account, reply::UserRoomRewardProgression(progress));
}

void RoomService::sendProgress(Account& account, const Room& room) {
    m_world.send(account, reply::UserRoomRewardProgression({describeProgress(room, account)}));
}

void RoomService::addProgress(Account& account, const Room& room, int points) {
    const RewardRotation rotation(room);
    RoomProgress& progress = rotation.progressOf(account, Clock::utcMillis());
    const RoomReward& reward = rotation.rewardOf(progress.slot);
    // Points stop at the requirement: at 90 of 100, a gain of 30 adds only 10. At the full amount
    // the gain is 0.
    progress.points += std::min(points, reward.requirement - progress.points);
    sendProgress(account, room);
    // A reward already collected ends here, so a further win in the same slot does not give the
    // case again.
    if (progress.collected || progress.points < reward.requirement)
        return;

    // The points stay at the full amount: they are how the client learns that the bar was filled.
    progress.collected = true;
    // The second message reports the reward as collected; the one before it showed the full bar
    // with the reward still open.
    sendProgress(account, room);
    m_cues.giveCase(account, reward.cueCase, "room reward");
}

void RoomService::unlockNextReward(const Request& request, Id roomId) {
    Account& account = request.account;
    const Room* room = m_world.findRoom(roomId);
    if (!room || request.forced)
        return m_world.send(account, reply::UnlockNextRoomCueCaseFailed(roomId));

    const Millis now = Clock::utcMillis();
    const RewardRotation rotation(*room);
    RoomProgress& progress = rotation.progressOf(account, now);
    // The price covers the time left until the next slot starts. With 13 minutes to go, that is 3
    // gems.
    const int cost = gemsToSkip(rotation.startOf(progress.slot + 1) - now);
    // Only a player who has collected the current reward can move on, so a slot cannot be skipped
    // with its bar unfilled.
    if (!progress.collected || account.gems < cost)
        return m_world.send(account, reply::UnlockNextRoomCueCaseFailed(roomId));

    // The old slot is read before the assignment replaces the whole progress. Points and the
    // collected mark are not named here, so they return to their defaults. This comes before
    // sendProgress, which would otherwise report the old slot.
    progress = {.room = roomId, .slot = progress.slot + 1};
    m_world.pay(account, Currency::Gems, -cost, "room reward");
    sendProgress(account, *room);
    m_world.send(account, reply::UnlockNextRoomCueCaseOK(roomId, cost));
}

} // namespace standin
