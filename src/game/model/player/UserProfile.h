/*
 * Holds one player's data as a plain aggregate: first the fields of the lounge's reply, then those
 * that the client derives or sets itself. UserProfileManager builds a new object for each reply,
 * fills the level fields through `levelProgression` and hands the result out as a
 * `UserProfilePtr`. Holders of the same pointer share the object, so a setter called through one
 * of them shows for the others.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace quorvel {

/// What the client knows about one player.
struct UserProfile {
    // What the lounge sends, in the order of its reply.
    std::int64_t m_nUserProfileID = 0;
    // The designated initializers in UserProfileManager.cpp follow this order, and C++ rejects
    // them in any other, so a field that moves here has to move there too.
    std::string m_cDisplayName{};
    std::int64_t m_nCreatingDate = 0;
    std::int64_t m_nLastPlayedGame = 0;
    std::int64_t m_nLastLoginTimestamp = 0;
    int m_nTotalCentSpent = 0;
    int m_nEightBallGamesWon = 0;
    int m_nEightBallGamesLost = 0;
    int m_nEightBallWinStreak = 0;
    int m_nEightBallBallsPocketed = 0;
    int m_nEightBallPotStreak = 0;
    int m_nNineBallGamesWon = 0;
    int m_nNineBallGamesLost = 0;
    int m_nNineBallWinStreak = 0;
    int m_nNineBallBallsPocketed = 0;
    int m_nNineBallPotStreak = 0;
    std::string m_cExternalID{};
    std::int16_t m_nPlatformID = 0;
    // The level is derived from this sum. Changing it leaves the level, progress and requirement
    // as they were until they are derived again.
    int m_nGoldSpentLevelingUp = 0;
    std::int64_t m_nTotalGoldWon = 0;
    std::int64_t m_nAvatarID = 0;
    std::int64_t m_nAllTimeHighestDivision = 0;
    int m_nNameChangeCounter = 0;

    // What the client adds.
    int m_nLevel = 0;
    // The manager stores the same amount here and in `m_nTotalGoldSpent`: the gold spent since the
    // current level began.
    int m_nGoldSpentOnThisLevel = 0;
    // The full size of the current level, not what is left of it: level 3 runs from 92 to 207
    // gold, so this is 115 however much of it is spent.
    int m_nRequirementForNextLevel = 1;
    /// What the progress bars set against `m_nRequirementForNextLevel`.
    std::int64_t m_nTotalGoldSpent = 0;
    // Separate from the statuses that UserProfileManager keeps by player id; its `setUserStatus`
    // does not write this field.
    std::uint8_t m_nUserStatus = 0;
    /// The profile is made up, so the server is never asked for it.
    bool m_bCheat = false;
    // The manager sets this for the own profile only; a reply about another player leaves it
    // false.
    bool m_bCompletedFTUE = false;
    // The lounge's reply does not carry it, so it stays 0 until `setDivision` is called.
    std::int64_t m_nDivisionID = 0;

    std::int64_t getUserProfileID() const { return m_nUserProfileID; }
    const std::string& getDisplayName() const { return m_cDisplayName; }
    const std::string& getExternalID() const { return m_cExternalID; }
    std::int16_t getPlatformID() const { return m_nPlatformID; }
    int getLevel() const { return m_nLevel; }
    // The progress within the current level, despite the field's name, so it belongs with
    // `getProgressionRequirement` and not with the lifetime sum.
    int getProgression() const { return static_cast<int>(m_nTotalGoldSpent); }
    int getProgressionRequirement() const { return m_nRequirementForNextLevel; }
    float getProgressionPercentage() const;
    std::int64_t getTotalGoldWon() const { return m_nTotalGoldWon; }
    int getGoldSpentLevelingUp() const { return m_nGoldSpentLevelingUp; }
    std::int64_t getLastLoginTimestamp() const { return m_nLastLoginTimestamp; }
    std::int64_t getAvatarID() const { return m_nAvatarID; }
    std::int64_t getAllTimeHighestDivision() const { return m_nAllTimeHighestDivision; }
    int getNameChangeCounter() const { return m_nNameChangeCounter; }
    std::uint8_t getUserStatus() const { return m_nUserStatus; }
    bool completedFTUE() const { return m_bCompletedFTUE; }
    int getEightBallGamesWon() const { return m_nEightBallGamesWon; }
    int getEightBallGamesLost() const { return m_nEightBallGamesLost; }
    int getEightBallWinStreak() const { return m_nEightBallWinStreak; }
    int getEightBallBallsPocketed() const { return m_nEightBallBallsPocketed; }
    int getEightBallPotStreak() const { return m_nEightBallPotStreak; }
    int getNineBallGamesWon() const { return m_nNineBallGamesWon; }
    int getNineBallGamesLost() const { return m_nNineBallGamesLost; }
    int getNineBallWinStreak() const { return m_nNineBallWinStreak; }
    int getNineBallBallsPocketed() const { return m_nNineBallBallsPocketed; }
    int getNineBallPotStreak() const { return m_nNineBallPotStreak; }
    int getTotalPlayedGames() const;
    /// For the own profile, the division of the current leaderboard once there is one.
    std::int64_t getDivision() const;

    void setName(std::string name) { m_cDisplayName = std::move(name); }
    void setLevel(int level) { m_nLevel = level; }
    void setUserStatus(std::uint8_t status) { m_nUserStatus = status; }
    void setTotalGoldWon(std::int64_t gold) { m_nTotalGoldWon = gold; }
    void setEightBallWinStreak(int streak) { m_nEightBallWinStreak = streak; }
    void setNineBallWinStreak(int streak) { m_nNineBallWinStreak = streak; }
    void setAvatarID(std::int64_t avatarID) { m_nAvatarID = avatarID; }
    void setDivision(std::int64_t division) { m_nDivisionID = division; }
    // Writes the level, its progress and its requirement in one go so that they agree with each
    // other; `setLevel` alone leaves the others behind.
    void levelProgression(int level, int goldSpentOnThisLevel, int requirementForNextLevel, int totalGoldSpent,
                          bool completedFTUE);
};

using UserProfilePtr = std::shared_ptr<UserProfile>;

} // namespace quorvel
