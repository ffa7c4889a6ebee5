// What the lounge tells about rooms and the road into a match.
#pragma once

#include "protocol/encoding/List.h"

#include <cstdint>
#include <string>

namespace quorvel {

// One element of a wager's gatedWagers list. The order field does travel, but RoomRecord::layout
// replaces it after reading, so the sent value never survives when the gate arrives inside a room.
struct GatedWagerRecord {
    std::int32_t level = 0;
    std::int32_t family = 0;
    std::int64_t cueID = 0;
    std::int32_t rarity = 0;
    std::int64_t duration = 0;
    std::int32_t order = 0; ///< Read as the order of the room, whatever was sent.

    // One function serves both reading and writing, so the argument order here is the wire order
    // and both ends must agree on it.
    void layout(auto& wire) { wire(level, family, cueID, rarity, duration, order); }
    bool operator==(const GatedWagerRecord&) const = default;
};

// One stake offered in a room. Five of its six fields travel; the sixth, timeBeforeBot, is filled
// in by the RoomRecord that holds the wager.
struct WagerRecord {
    std::int32_t wagerAmount = 0;
    std::int16_t wagerCurrencyID = 0;
    std::int32_t rakeAmount = 0;
    std::int32_t roomRewardProgression = 0;
    List<GatedWagerRecord> gatedWagers{};
    std::int32_t timeBeforeBot = 0; ///< Not sent: read as the order of the room.

    // A wager laid out on its own leaves timeBeforeBot as it was, since only RoomRecord::layout
    // sets it.
    void layout(auto& wire) { wire(wagerAmount, wagerCurrencyID, rakeAmount, roomRewardProgression, gatedWagers); }
    // Compares timeBeforeBot too, so a record read back inside a room can differ from the one that
    // was written even though each sent field matches.
    bool operator==(const WagerRecord&) const = default;
};

// One entry in a reward's boosters list, naming a cue, a cue level and a factor.
struct BoosterRecord {
    std::int64_t cueID = 0;
    std::int16_t minRequiredCueLevel = 0;
    float boostFactor = 0;

    void layout(auto& wire) { wire(cueID, minRequiredCueLevel, boostFactor); }
    bool operator==(const BoosterRecord&) const = default;
};

struct RoomRewardRecord {
    std::int32_t progressionRequirement = 0;
    std::int64_t lootboxID = 0;
    std::int32_t unlockCost = 0;
    std::int16_t unlockCurrencyID = 0;
    std::int32_t order = 0;
    std::int32_t duration = 0;
    std::uint8_t rarity = 0;
    std::int32_t cover = 0;
    std::int64_t roomRewardID = 0;
    // Held in a ByteCountedList, unlike the plain List used for wagers and rewards. Keep the type
    // when editing, as it is part of what layout hands to the wire.
    ByteCountedList<BoosterRecord> boosters{};

    void layout(auto& wire) {
        wire(progressionRequirement, lootboxID, unlockCost, unlockCurrencyID, order, duration, rarity, cover,
             roomRewardID, boosters);
    }
    bool operator==(const RoomRewardRecord&) const = default;
};

// A room with its wagers and rewards nested inside. It is the one record here whose layout changes
// its children after reading them.
struct RoomRecord {
    std::int64_t roomID = 0;
    std::int32_t order = 0;
    std::int32_t rulesetID = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int64_t divisionUnlockRequirement = 0;
    std::int64_t decorationHint = 0;
    List<WagerRecord> wagers{};
    List<RoomRewardRecord> rewards{};

    void layout(auto& wire) {
        wire(roomID, order, rulesetID, startTime, endTime, divisionUnlockRequirement, decorationHint, wagers, rewards);
        // Writing ends here, so that sending a room does not alter its wagers or gates.
        if (!wire.reading)
            return;
        // This has to follow the wire call, which fills both order and the lists. A room read with
        // order 3 gives each of its wagers timeBeforeBot 3 and each gate order 3, even if a gate
        // arrived with 7. Empty lists simply skip the loops.
        for (WagerRecord& wager : wagers) {
            wager.timeBeforeBot = order;
            for (GatedWagerRecord& gate : wager.gatedWagers)
                gate.order = order;
        }
    }
    bool operator==(const RoomRecord&) const = default;
};

struct RoomProgressRecord {
    std::int64_t roomID = 0;
    std::int64_t roomRewardID = 0;
    std::int32_t progression = 0;
    bool collected = false;
    std::int32_t rotationCounter = 0;

    void layout(auto& wire) { wire(roomID, roomRewardID, progression, collected, rotationCounter); }
    bool operator==(const RoomProgressRecord&) const = default;
};

// The match found for a player, with the opponent's details. The last two ids are optional on the
// wire, and hasAvatar records whether they took part.
struct QuickPlayRecord {
    std::int64_t gameServerID = 0;
    std::int64_t roomID = 0;
    std::string matchingKey{};
    std::int64_t opponentID = 0;
    std::string opponentExternalID{};
    std::int16_t opponentPlatformID = 0;
    std::string opponentDisplayName{};
    std::int32_t opponentLevel = 0;
    std::int32_t opponentProgression = 0;
    std::int64_t opponentEquippedCueID = 0;
    std::int32_t wager = 0;
    // This default and the next remain in a fresh record when the message ends after wager.
    std::int64_t opponentAvatarID = 1;
    std::int64_t opponentDivisionID = 1;
    bool hasAvatar = false; ///< Not sent: whether the last two were there.

    void layout(auto& wire) {
        wire(gameServerID, roomID, matchingKey, opponentID, opponentExternalID, opponentPlatformID, opponentDisplayName,
             opponentLevel, opponentProgression, opponentEquippedCueID, wager);
        // Asked only after wager has been handled, so the optional pair must stay at the end of
        // the record. The answer overwrites whatever hasAvatar held before the call.
        hasAvatar = wire.hasMore();
        // The two ids go together: layout handles both or neither.
        if (hasAvatar)
            wire(opponentAvatarID, opponentDivisionID);
    }
    bool operator==(const QuickPlayRecord&) const = default;
};

struct ChallengeRecord {
    std::int64_t userProfileID = 0;
    std::string displayName{};
    std::string externalID{};
    std::int16_t platformID = 0;
    std::int32_t level = 0;
    std::int32_t head2HeadConfigID = 0;
    std::int32_t tableID = 0;

    void layout(auto& wire) {
        wire(userProfileID, displayName, externalID, platformID, level, head2HeadConfigID, tableID);
    }
    bool operator==(const ChallengeRecord&) const = default;
};

// Here matchingKey comes before roomID, while QuickPlayRecord has them the other way round, so the
// two layouts cannot share code.
struct Head2HeadGameRecord {
    std::int64_t gameServerID = 0;
    std::string matchingKey{};
    std::int64_t roomID = 0;
    std::int32_t gameID = 0;
    std::int32_t wager = 0;

    void layout(auto& wire) { wire(gameServerID, matchingKey, roomID, gameID, wager); }
    bool operator==(const Head2HeadGameRecord&) const = default;
};

} // namespace quorvel
