// All that the servers remember about one player.
#pragma once

#include "standin/model/Books.h"
#include "standin/model/Units.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace standin {

/// Well clear of 1, which the client keeps for the computer opponent.
inline constexpr Id firstAccountId = 1001;
/// The invented rivals of the league have the ids from here on.
inline constexpr Id firstRivalId = 500'000;

/// Every account is shown to others as a guest.
inline constexpr std::int16_t guestPlatform = 2;

struct OwnedCue {
    Id id = 0;
    int level = 1;
    int cards = 0;
};

/// How far a player has come towards one reward of a room's rotation.
struct RoomProgress {
    Id room = 0;
    /// Counts the rewards since the room opened, over all rotations.
    std::int64_t slot = 0;
    int points = 0;
    bool collected = false;
};

struct GameRecord {
    int won = 0;
    int lost = 0;
    int winStreak = 0;
    int ballsPocketed = 0;
    int potStreak = 0;
};

struct Account {
    Id id = 0;
    std::string tokenHash;
    std::string name;
    /// Changes of name so far; only the first is free.
    int nameChanges = 0;
    Id avatar = 1;
    Millis created = 0;
    Millis lastLogin = 0;
    Millis lastPlayed = 0;
    bool tutorialDone = false;
    bool tutorialRewarded = false;

    std::int64_t gold = 0;
    std::int64_t gems = 0;
    std::int64_t goldWon = 0;
    std::int64_t goldSpentOnCues = 0;
    /// The highest level whose reward has been paid.
    int rewardedLevel = 1;
    /// Paid into an online game that is not decided yet. It comes back if the server goes down first.
    int stake = 0;
    /// The computer game that is paid for and not reported yet; room 0 when there is none.
    Id botGameRoom = 0;
    int botGameWager = 0;

    Id division = 1;
    Id highestDivision = 1;
    int cycle = 0;
    std::int64_t cycleScore = 0;

    std::vector<OwnedCue> cues;
    std::vector<Id> cases;
    Millis nextFreeCase = 0;
    std::vector<RoomProgress> rooms;
    /// The day of the login streak that is claimed next, from 0.
    int dailyNext = 0;
    /// When the last daily reward was claimed; 0 before the first. In a preset, -1 is when the account is made.
    Millis dailyClaimed = 0;

    GameRecord eightBall;
    GameRecord nineBall;
    std::int64_t arcadeBest = 0;
    /// The store transactions that the shop has granted, each once.
    std::vector<std::string> storeTransactions;
    Books books;

    std::int64_t& balance(Currency currency) { return currency == Currency::Gold ? gold : gems; }
    /// Adds to a balance, stopping at the ends of its range as the client's wallet does. Returns what was added.
    std::int64_t add(Currency currency, std::int64_t change);
    OwnedCue* findCue(Id cue);
    /// The player's level, which the gold spent on cues brings, as the client derives it from the profile.
    int level() const;
    /// 1 for a cue that is not owned.
    int cueLevel(Id cue) const;
    /// The first card of a cue brings the cue itself. The count stops at the end of its range as the client's does;
    /// returns the cards that were added.
    int addCards(Id cue, int amount);
};

void to_json(nlohmann::json& json, const Account& account);
void from_json(const nlohmann::json& json, Account& account);

} // namespace standin
