// The ranges that the numbers of the content folder are held to: far beyond any real content, and narrow enough that no
// sum of them on an account, a pot or a board comes near the end of its field.
#pragma once

#include "standin/model/Content.h"
#include "standin/model/ContentPart.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace standin::reading {

/// "The content is wrong: ENTRY in FILE WHY", the one line in which a mistake of the content stops the start.
[[noreturn]] void refuse(std::string_view file, std::string_view entry, std::string_view why);
void require(bool condition, std::string_view file, std::string_view kind, Id id, std::string_view need);

/// What a case or a reward may hold of one thing: far more than any real one does, and little enough that no sum of
/// them on an account comes near the end of its range.
struct Amount {
    std::string_view what;
    std::int64_t low;
    std::int64_t high;
};

inline constexpr Amount goldAmount{"gold", 0, 10'000'000};
inline constexpr Amount gemsAmount{"gems", 0, 100'000};
inline constexpr Amount cardsAmount{"cards", 1, 1'000};
/// A preset may own a cue without cards of it.
inline constexpr Amount ownedCards{"cards", 0, 1'000};

void requireAmount(std::string_view file, std::string_view entry, std::int64_t value, const Amount& amount);

/// The names under which a file gives amounts.
using AmountNames = std::span<const std::pair<std::string_view, const Amount*>>;
using Keys = std::span<const std::string_view>;

inline constexpr std::pair<std::string_view, const Amount*> rewardAmounts[]{
    {"gold", &goldAmount}, {"gems", &gemsAmount}, {"amount", &cardsAmount}, {"cards", &cardsAmount}};
inline constexpr std::pair<std::string_view, const Amount*> wagerAmounts[]{
    {"amount", &goldAmount}, {"rake", &goldAmount}, {"housePrize", &goldAmount}};
inline constexpr std::pair<std::string_view, const Amount*> presetAmounts[]{
    {"gold", &goldAmount}, {"gems", &gemsAmount}, {"cards", &ownedCards}};
inline constexpr std::pair<std::string_view, const Amount*> offerAmounts[]{{"gold", &goldAmount},
                                                                           {"gems", &gemsAmount}};

/// How the numbers of a part of a file are read: every number is a whole one that fits 32 bits but those named here.
struct Numbers {
    AmountNames amounts;
    /// Times, and sums that may pass 32 bits.
    Keys wide = {};
    /// Read into a byte.
    Keys bytes = {};
    /// Not whole.
    Keys fractions = {};
};

inline constexpr std::string_view roomTimes[]{"opens", "closes", "firstStart", "length", "firstRoomId"};
inline constexpr std::string_view fraction[]{"factor"};
inline constexpr std::string_view cueBytes[]{"rarity", "division", "power", "spin", "accuracy", "time", "precision"};
inline constexpr std::string_view upgradeBytes[]{"cards"};
inline constexpr std::string_view rangeFractions[]{"power", "spin", "accuracy", "time", "precision", "startingShare"};
inline constexpr std::string_view caseTimes[]{"freeCaseInterval"};
inline constexpr std::string_view caseBytes[]{"rarity"};
/// Its times, and its ids, which are read into 64 bits.
inline constexpr std::string_view offerWide[]{"duration",    "start",       "stop",   "id",
                                              "minDivision", "maxDivision", "cueCase"};
inline constexpr std::string_view offerBytes[]{"currency"};
inline constexpr std::string_view leagueWide[]{"firstCycleStart", "cycleLength", "requirement", "bestRivalScore"};
inline constexpr std::string_view dailyTimes[]{"interval"};
inline constexpr std::string_view accountWide[]{
    "gold",      "gems",       "goldWon",      "goldSpentOnCues", "cycleScore", "arcadeBest", "created",
    "lastLogin", "lastPlayed", "nextFreeCase", "dailyClaimed",    "slot",       "cases"};

/// The numbers as the file gives them, before they are read into their fields: a number that is not whole, or that a
/// field cannot hold, would be read as another one, which might pass for a real one. The reader's depth limit bounds
/// the recursion.
void requireReadableNumbers(std::string_view file, const Part& part, const Numbers& numbers, std::string_view key = {});

void requirePrize(std::string_view file, std::string_view entry, const Prize& prize);

/// Far more than any room asks or gives, and little enough that a win's progress, boosted, stays within its field.
inline constexpr int mostProgress = 1'000'000;
inline constexpr float mostBoost = 100;

inline constexpr Millis hour = Millis{60} * 60 * 1000;
inline constexpr Millis year = 366 * 24 * hour;
inline constexpr Millis year3000 = 32'503'680'000'000;

/// Far more than any division asks, and little enough that the rivals' scores, which span two of them, stay within
/// their range.
inline constexpr std::int64_t mostWinnings = 1'000'000'000'000'000;
/// Each division has this many seats in the ids of its rivals.
inline constexpr int mostSeats = 1000;

} // namespace standin::reading
