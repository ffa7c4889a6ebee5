// What the lounge tells about the login, the player and other players.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

// Describes the login answer, profiles, friends and map users as plain records that pass their
// fields to a wire object in transfer order. The login, profile and platform records end in
// optional parts, each guarded by hasMore(), so a shorter message still fills the leading fields
// and leaves defaults in the rest. Those records have to stay last in a message, since later data
// would be taken for their tail. User identity appears both as one record per user and as parallel
// arrays.
struct LoginRecord {
    std::string displayName{};
    std::int32_t botPlayerMaxEntryFee = 0;
    std::int32_t matchmakingTimeBeforeUsingBotPlayer = 0;
    std::int32_t totalUSDSpent = 0;
    std::int32_t secondsSinceCreated = 0;
    // Milliseconds need the 64 bits: a signed 32-bit count would run out after about 24.8 days.
    std::int64_t millisUntilFreeCueCase = 0;
    bool completedFtue = false;
    std::int64_t divisionID = 1;
    std::string leaderboardName = "default";
    std::int32_t leagueCycleCounter = 0;
    std::int64_t allTimeHighestDivision = 0;

    void layout(auto& wire) {
        wire(displayName, botPlayerMaxEntryFee, matchmakingTimeBeforeUsingBotPlayer, totalUSDSpent, secondsSinceCreated,
             millisUntilFreeCueCase);
        // The optional parts build on each other in a fixed order. If the message ends after
        // completedFtue, divisionID stays 1, leaderboardName stays "default" and the remaining
        // fields stay 0.
        if (wire.hasMore())
            wire(completedFtue);
        // One test covers three fields, so a message that brings divisionID must bring
        // leaderboardName and leagueCycleCounter as well.
        if (wire.hasMore())
            wire(divisionID, leaderboardName, leagueCycleCounter);
        if (wire.hasMore())
            wire(allTimeHighestDivision);
    }
    bool operator==(const LoginRecord&) const = default;
};

struct PlatformConnectionRecord {
    bool reconnect = false;
    bool bonus = false;

    void layout(auto& wire) {
        wire(reconnect);
        if (wire.hasMore())
            wire(bonus);
    }
    bool operator==(const PlatformConnectionRecord&) const = default;
};

struct GameStatsRecord {
    std::int32_t gamesWon = 0;
    std::int32_t gamesLost = 0;
    std::int32_t winStreak = 0;
    std::int32_t ballsPocketed = 0;
    std::int32_t potStreak = 0;

    void layout(auto& wire) { wire(gamesWon, gamesLost, winStreak, ballsPocketed, potStreak); }
    bool operator==(const GameStatsRecord&) const = default;
};

struct UserProfileRecord {
    std::int64_t userProfileID = 0;
    std::string displayName{};
    std::int64_t creatingDate = 0;
    std::int64_t lastPlayedGame = 0;
    std::int64_t lastLoginTimestamp = 0;
    std::int32_t totalCentSpent = 0;
    GameStatsRecord eightBall{};
    GameStatsRecord nineBall{};
    std::string externalID{};
    std::int16_t platformID = 0;
    std::int32_t goldSpentLevelingUp = 0;
    std::int64_t totalGoldWon = 0;
    std::int64_t avatarID = 0;
    // Starts at 1, while allTimeHighestDivision in LoginRecord starts at 0, so the two records
    // disagree when their tails are absent.
    std::int64_t allTimeHighestDivisionID = 1;
    std::int32_t nameChangeCounter = 0;

    void layout(auto& wire) {
        wire(userProfileID, displayName, creatingDate, lastPlayedGame, lastLoginTimestamp, totalCentSpent, eightBall,
             nineBall, externalID, platformID, goldSpentLevelingUp, totalGoldWon);
        // Each tail field has its own test, so a message may stop after any of them. A later one
        // cannot come without those before it: nameChangeCounter needs avatarID and
        // allTimeHighestDivisionID to be present.
        if (wire.hasMore())
            wire(avatarID);
        if (wire.hasMore())
            wire(allTimeHighestDivisionID);
        if (wire.hasMore())
            wire(nameChangeCounter);
    }
    bool operator==(const UserProfileRecord&) const = default;
};

/// Parallel arrays, whose lengths the server does not promise to be equal.
struct UserListRecord {
    std::vector<std::int64_t> internalIDs{};
    std::vector<std::string> externalIDs{};
    std::vector<std::int16_t> platformIDs{};
    std::vector<std::string> displayNames{};

    // Entries at the same index belong to one user, so a loop must stop at the shortest array.
    // With 3 internalIDs and 2 displayNames, index 2 has an ID but no name.
    void layout(auto& wire) { wire(internalIDs, externalIDs, platformIDs, displayNames); }
    bool operator==(const UserListRecord&) const = default;
};

struct UserRecord {
    std::int64_t internalID = 0;
    std::string externalID{};
    std::int16_t platformID = 0;
    std::string displayName{};

    void layout(auto& wire) { wire(internalID, externalID, platformID, displayName); }
    bool operator==(const UserRecord&) const = default;
};

struct MapUserRecord {
    UserRecord user{};
    std::int32_t eightBallXP = 0;
    std::int32_t nineBallXP = 0;
    std::int32_t snookerXP = 0;
    std::int32_t chineseEightBallXP = 0;

    void layout(auto& wire) { wire(user, eightBallXP, nineBallXP, snookerXP, chineseEightBallXP); }
    bool operator==(const MapUserRecord&) const = default;
};

struct InvitedFriendRecord {
    UserRecord user{};
    std::uint8_t userStatus = 0;
    std::int32_t progression = 0;
    bool hasCurrency = false;
    std::vector<std::int16_t> currencyIDs{};
    std::vector<std::int32_t> amounts{};

    // hasCurrency governs both arrays together. When it is false neither passes, and whatever they
    // hold stays behind; when it is true their lengths are still independent of each other.
    void layout(auto& wire) {
        wire(user, userStatus, progression, hasCurrency);
        if (hasCurrency)
            wire(currencyIDs, amounts);
    }
    bool operator==(const InvitedFriendRecord&) const = default;
};

struct FriendChangeRecord {
    std::int64_t userID = 0;
    std::int16_t platformID = 0;
    std::string externalID{};
    std::string displayName{};
    bool added = false;

    // Here platformID precedes externalID, the reverse of UserRecord, so the identity fields
    // cannot be replaced by a nested UserRecord without changing the format.
    void layout(auto& wire) { wire(userID, platformID, externalID, displayName, added); }
    bool operator==(const FriendChangeRecord&) const = default;
};

} // namespace quorvel
