// What the lounge tells about divisions and leaderboards.
#pragma once

#include "protocol/encoding/List.h"

#include <cstdint>
#include <string>

namespace quorvel {

// Describes divisions, prizes, standings and scoreboards as plain records whose layout() hands the
// fields to a wire object in transfer order. Larger records nest smaller ones: a division list
// holds three prizes and a list of divisions, and each division holds a prize of its own.
// Reordering or retyping an argument in layout() changes the message format for both ends. The
// division list is the one record here with an optional tail.
struct LeaguePrizeRecord {
    std::int32_t gold = 0;
    std::int32_t gems = 0;
    std::int64_t cueCaseID = 0;

    void layout(auto& wire) { wire(gold, gems, cueCaseID); }
    bool operator==(const LeaguePrizeRecord&) const = default;
};

struct DivisionRecord {
    std::string name{};
    std::int64_t id = 0;
    std::int32_t order = 0;
    std::int32_t bracketSize = 0;
    std::int64_t scoreRequirement = 0;
    std::string prefix{};
    std::int32_t type = 0;
    LeaguePrizeRecord promotionReward{};
    std::int32_t quickBuyGoldFactor = 0;
    std::int64_t freeCueCaseID = 0;

    void layout(auto& wire) {
        wire(name, id, order, bracketSize, scoreRequirement, prefix, type, promotionReward, quickBuyGoldFactor,
             freeCueCaseID);
    }
    bool operator==(const DivisionRecord&) const = default;
};

struct DivisionListRecord {
    LeaguePrizeRecord firstReward{};
    LeaguePrizeRecord secondReward{};
    LeaguePrizeRecord thirdReward{};
    List<DivisionRecord> divisions{};
    std::int64_t remainingTimeOnCurrentCycle = 0;
    std::int64_t cycleLength = 0;

    // The two cycle times form one optional group behind a single test: either both pass or
    // neither does. When the message ends after the divisions, a new record keeps 0 for both, so a
    // 0 may mean that no time was sent. The test needs this record to be the last thing in its
    // message.
    void layout(auto& wire) {
        wire(firstReward, secondReward, thirdReward, divisions);
        if (wire.hasMore())
            wire(remainingTimeOnCurrentCycle, cycleLength);
    }
    bool operator==(const DivisionListRecord&) const = default;
};

struct LeagueStandingRecord {
    std::int32_t rank = 0;
    std::int64_t userID = 0;
    // Standings keep the score in 64 bits, whereas ScoreRecord has 32, so a value above 2147483647
    // fits here but not there.
    std::int64_t score = 0;
    std::string dataString{};

    void layout(auto& wire) { wire(rank, userID, score, dataString); }
    bool operator==(const LeagueStandingRecord&) const = default;
};

struct ScoreRecord {
    std::int32_t score = 0;
    std::int64_t userProfileID = 0;
    std::string externalID{};
    std::int16_t platformID = 0;
    std::string displayName{};

    // Here externalID comes before platformID, while LadderEntryRecord passes platformID first. Do
    // not carry the field order over from one to the other.
    void layout(auto& wire) { wire(score, userProfileID, externalID, platformID, displayName); }
    bool operator==(const ScoreRecord&) const = default;
};

struct ScoreboardRecord {
    std::int64_t leaderboardID = 0;
    std::uint8_t leaderboardType = 0;
    std::int32_t expiresInSeconds = 0;
    List<ScoreRecord> scores{};

    void layout(auto& wire) { wire(leaderboardID, leaderboardType, expiresInSeconds, scores); }
    bool operator==(const ScoreboardRecord&) const = default;
};

struct ScoreboardRewardRecord {
    std::uint8_t leaderboardType = 0;
    std::int32_t daysOrWeeksAgo = 0;
    std::int32_t rewardInCoins = 0;

    // Three loose values without a leaderboardID, so an entry is identified by its type together
    // with how long ago it was.
    void layout(auto& wire) { wire(leaderboardType, daysOrWeeksAgo, rewardInCoins); }
    bool operator==(const ScoreboardRewardRecord&) const = default;
};

} // namespace quorvel
