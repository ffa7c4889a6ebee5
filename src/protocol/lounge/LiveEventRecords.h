// What the lounge tells about live events, ladders and the lucky shot.
#pragma once

#include "protocol/encoding/Bytes.h"
#include "protocol/encoding/List.h"
#include "protocol/lounge/CueRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

// Carries tournaments, their results, ladder positions and lucky shot rewards as plain records,
// each with a layout() that passes the fields to a wire object in order. Some layouts depend on
// data they have just passed: a notice has a body only if its flag is set, and a reward set sizes
// its two ring lists from one count before it fills them. Flags and counts must therefore go ahead
// of what they govern. Fields that are skipped keep their earlier values, which are the defaults
// in a new record.
struct TournamentRecord {
    std::string ladderName{};
    std::int64_t publishTimestamp = 0;
    std::int64_t openTimestamp = 0;
    std::int64_t closeTimestamp = 0;
    std::int32_t head2HeadConfigID = 0;
    std::int64_t participantItemID = 0;
    std::int32_t topParticipantsToReceiveItem = 0;
    std::int32_t payoutStructureID = 0;
    std::int32_t entryFee = 0;
    std::int16_t entryFeeCurrencyID = 0;
    std::int32_t locationID = 0;
    std::int16_t payoutCurrencyID = 0;
    std::int16_t restartCurrencyID = 0;
    std::int32_t restartEntryFee = 0;
    std::int32_t replayCostFactor = 0;
    std::int16_t replayCurrencyID = 0;

    void layout(auto& wire) {
        wire(ladderName, publishTimestamp, openTimestamp, closeTimestamp, head2HeadConfigID, participantItemID,
             topParticipantsToReceiveItem, payoutStructureID, entryFee, entryFeeCurrencyID, locationID,
             payoutCurrencyID, restartCurrencyID, restartEntryFee, replayCostFactor, replayCurrencyID);
    }
    bool operator==(const TournamentRecord&) const = default;
};

struct TournamentNoticeRecord {
    bool present = false;
    TournamentRecord tournament{};

    // The flag goes in a call of its own because the branch reads it. When it is false the message
    // ends there and tournament is left untouched, so test present before using tournament.
    void layout(auto& wire) {
        wire(present);
        if (present)
            wire(tournament);
    }
    bool operator==(const TournamentNoticeRecord&) const = default;
};

struct TournamentResultRecord {
    std::string ladderName{};
    std::int32_t locationID = 0;
    std::int32_t totalPot = 0;
    std::int32_t yourPayout = 0;
    std::int16_t currencyID = 0;
    std::int64_t itemID = 0;
    std::int32_t rank = 0;
    std::int32_t score = 0;
    std::int64_t firstPlaceID = 0;
    std::int64_t secondPlaceID = 0;
    std::int64_t thirdPlaceID = 0;
    std::int32_t firstPlaceScore = 0;
    std::int32_t secondPlaceScore = 0;
    std::int32_t thirdPlaceScore = 0;
    std::int32_t firstPlacePayout = 0;
    std::int32_t secondPlacePayout = 0;
    std::int32_t thirdPlacePayout = 0;

    // The three places are grouped by kind, not by player: first all IDs, then all scores, then
    // all payouts. Neighbours share a type, so a swapped pair would compile and go unnoticed.
    void layout(auto& wire) {
        wire(ladderName, locationID, totalPot, yourPayout, currencyID, itemID, rank, score, firstPlaceID, secondPlaceID,
             thirdPlaceID, firstPlaceScore, secondPlaceScore, thirdPlaceScore, firstPlacePayout, secondPlacePayout,
             thirdPlacePayout);
    }
    bool operator==(const TournamentResultRecord&) const = default;
};

struct LadderEntryRecord {
    std::int32_t rank = 0;
    std::int32_t score = 0;
    std::int16_t platformID = 0;
    std::string externalID{};
    std::string displayName{};
    std::int64_t userProfileID = 0;

    // Rank comes before score here, but LadderStandingRecord passes score before rank. Both are
    // 32-bit integers, so mixing up the two orders raises no error.
    void layout(auto& wire) { wire(rank, score, platformID, externalID, displayName, userProfileID); }
    bool operator==(const LadderEntryRecord&) const = default;
};

struct LadderStandingRecord {
    std::string ladderName{};
    std::int64_t userProfileID = 0;
    std::int32_t score = 0;
    std::int32_t rank = 0;
    std::int32_t streak = 0;

    void layout(auto& wire) { wire(ladderName, userProfileID, score, rank, streak); }
    bool operator==(const LadderStandingRecord&) const = default;
};

struct RewardRingRecord {
    std::int32_t ringNumber = 0;
    std::vector<std::int64_t> cuesToAdd{};
    std::int32_t softCurrencyToAdd = 0;
    std::int32_t hardCurrencyToAdd = 0;
    std::int32_t bronzeTicketToAdd = 0;
    std::int32_t silverTicketToAdd = 0;
    std::int32_t goldTicketToAdd = 0;
    std::int32_t luckyCoinsToAdd = 0;
    List<LootBoxRecord> lootBoxes{};

    void layout(auto& wire) {
        wire(ringNumber, cuesToAdd, softCurrencyToAdd, hardCurrencyToAdd, bronzeTicketToAdd, silverTicketToAdd,
             goldTicketToAdd, luckyCoinsToAdd, lootBoxes);
    }
    bool operator==(const RewardRingRecord&) const = default;
};

/// As many premium rings as free ones; without data they are all blank.
struct RewardSetRecord {
    bool hasAnyData = false;
    std::vector<RewardRingRecord> rings{};
    std::vector<RewardRingRecord> premiumRings{};

    /// Blank rings take no bytes, so the length of the message cannot bound their count.
    static constexpr std::size_t maxRings = 1024;

    // One count serves both lists. With a count of 3 and hasAnyData set, three free rings pass
    // first and then three premium rings, with no second count between them.
    void layout(auto& wire) {
        // Starts from the current size, which is the right count for a wire that takes values out
        // of the record. A wire that fills the record overwrites this local variable in the next
        // step.
        auto count = static_cast<std::int32_t>(rings.size());
        wire(count, hasAnyData);
        // Only a wire that offers checkCount resizes rings, and it does so with the value
        // checkCount returns for the limit maxRings. For other wires this branch is not compiled,
        // and rings keeps its size.
        if constexpr (requires { wire.checkCount(count, maxRings); })
            rings.resize(wire.checkCount(count, maxRings));
        // Brings the premium list to the length of the free one for every kind of wire. With 3
        // free rings and 1 premium ring, two blank premium rings are added; with 5 premium rings,
        // the last two are dropped.
        premiumRings.resize(rings.size());
        // Leaves only after both lists are sized, so the ring count survives even when no contents
        // follow. Rings that hold values are not passed when the flag is false.
        if (!hasAnyData)
            return;
        for (RewardRingRecord& ring : rings)
            wire(ring);
        for (RewardRingRecord& ring : premiumRings)
            wire(ring);
    }
    bool operator==(const RewardSetRecord&) const = default;
};

struct LuckyShotLevelRecord {
    bool hasAnyData = false;
    Bytes levelData{};

    // The level data depends on whether the message has more to give, not on hasAnyData, so the
    // two can disagree. Check the flag and the data separately.
    void layout(auto& wire) {
        wire(hasAnyData);
        if (wire.hasMore())
            wire(levelData);
    }
    bool operator==(const LuckyShotLevelRecord&) const = default;
};

} // namespace quorvel
