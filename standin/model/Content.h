// The rooms, cues, cases, divisions, level rewards, rivals and account presets, as read from the content folder.
#pragma once

#include "protocol/lounge/ShopRecords.h"
#include "standin/model/Account.h"

#include <array>
#include <filesystem>
#include <map>

namespace standin {

/// What the equipped cue must be to play at a wager; -1 is any.
struct Gate {
    int level = -1;
    int family = -1;
    Id cue = -1;
    int rarity = -1;

    bool admits(Id cueId, int cueFamily, int cueRarity, int cueLevel) const;
};

struct Wager {
    int amount = 0;
    int rake = 0;
    /// What a win adds towards the room's reward.
    int progress = 0;
    /// What the house puts into the pot of a game that costs nothing.
    int housePrize = 0;
    std::vector<Gate> gates;

    int winnings() const { return 2 * amount + housePrize - rake; }
};

/// A cue that multiplies the progress a win brings towards a reward, from a level on.
struct Booster {
    Id cue = 0;
    int minLevel = 0;
    float factor = 1;
};

struct RoomReward {
    Id id = 0;
    int requirement = 0;
    int duration = 0;
    Id cueCase = 0;
    std::vector<Booster> boosters;
};

struct Room {
    Id id = 0;
    std::string name;
    int rules = 0;
    Id division = 0;
    /// -2 arcade, -1 practice, 0 ordinary, 1 to 3 a season's theme.
    Id hint = 0;
    int waitSeconds = 0;
    int botLevel = 0;
    std::vector<Wager> wagers;
    std::vector<RoomReward> rewards;
    /// While the room is open; its rewards rotate from its opening on.
    Millis opens = 0;
    Millis closes = 0;

    bool isSolo() const { return hint < 0; }
    bool isPractice() const { return hint == -1; }
    bool isSeason() const { return hint > 0; }
};

/// One of the themes that the season rooms take in turn. The hint is the client's id of the theme.
struct SeasonTheme {
    Id hint = 0;
    std::string name;
    /// The cases that its room rotates, of its own theme; the calendar's room's where it names none.
    std::vector<RoomReward> rewards;
};

/// Seasons of one length, each beginning where the one before it ends. Every season has a room of its own: `room`
/// with the season's theme, open for the season alone, under the id after that of the season before.
struct SeasonCalendar {
    Millis firstStart = 0;
    Millis length = 0;
    Id firstRoomId = 0;
    std::vector<SeasonTheme> themes;
    Room room;

    /// The room of the season that holds `time`, its end excluded; before the first start, the first season's.
    Room roomAt(Millis time) const;
};

struct Cue {
    Id id = 0;
    int family = 0;
    std::uint8_t rarity = 1;
    /// Shown to the player as where the cue starts to turn up.
    std::uint8_t division = 0;
    std::uint8_t power = 0;
    std::uint8_t spin = 0;
    std::uint8_t accuracy = 0;
    std::uint8_t time = 0;
    std::uint8_t precision = 0;
    /// The cue that every player starts with. The client shows no progress towards its levels and never raises it,
    /// so no case or reward gives its cards.
    bool isDefault = false;
};

struct CueRanges {
    using Range = std::array<float, 2>;
    Range power{}, spin{}, accuracy{}, time{}, precision{};
    float startingShare = 0;
};

/// What each level costs for one rarity, starting with level 2.
struct UpgradeCosts {
    std::vector<std::int32_t> gold;
    std::vector<std::uint8_t> cards;
};

struct CardSlot {
    std::uint8_t rarity = 1;
    int amount = 0;
    /// A guaranteed cue, which a peek names; 0 for a card drawn at the opening.
    Id cue = 0;
};

struct CueCase {
    Id id = 0;
    int cover = 0;
    int rarity = 1;
    int gold = 0;
    int gems = 0;
    /// Cards come from this family wherever it has a cue of the slot's rarity; 0 for any family.
    int family = 0;
    std::vector<CardSlot> cards;
};

/// Only one of the three is set, as the client shows and credits only one.
struct Prize {
    int gold = 0;
    int gems = 0;
    Id cueCase = -1;
};

struct Division {
    Id id = 0;
    std::string name;
    std::string prefix;
    /// The total winnings that lead into the division, up to the first bracketed one.
    std::int64_t requirement = 0;
    int goldPerGem = 1;
    Id freeCase = 0;
    /// What the strongest rival wins in a cycle. Only the bracketed divisions have one.
    std::int64_t bestRivalScore = 0;
    Prize prize;

    bool isBracketed() const { return bestRivalScore > 0; }
};

struct LeagueRules {
    Millis firstCycleStart = 0;
    Millis cycleLength = 1;
    int bracketSize = 0;
    int promoted = 0;
    int demoted = 0;
    std::array<Prize, 3> podium;
    /// Ids run from 1 without a gap.
    std::vector<Division> divisions;
};

struct RivalLooks {
    int avatars = 1;
    std::vector<std::string> names;
    /// Each has a "{}" where the name goes.
    std::vector<std::string> styles;
};

/// One day of the login streak: gold, gems or cards of a cue.
struct DailyReward {
    int gold = 0;
    int gems = 0;
    Id cue = 0;
    int amount = 0;
};

struct DailyRewards {
    /// From one claim until the next reward can be claimed.
    Millis interval = 0;
    std::vector<DailyReward> rewards;
};

/// What reaching each level from `from` on pays, up to the next band.
struct LevelBand {
    int from = 2;
    int gold = 0;
    int gems = 0;
};

struct LevelReward {
    int gold = 0;
    int gems = 0;
};

/// The rewards of the player's levels, in bands of ascending levels.
struct LevelRewards {
    std::vector<LevelBand> bands;

    /// What the levels after `reached` up to `level` pay together; each sum stops at the largest 32-bit number.
    LevelReward between(int reached, int level) const;
};

/// Must match the case that the client shows by itself after the tutorial match.
struct TutorialReward {
    int gold = 0;
    Id cue = 0;
    int cards = 0;
};

/// What the shop sells unasked, and the offers that come after a match or a promotion.
struct ShopContent {
    std::vector<quorvel::ShopOfferRecord> shopOffers;
    std::vector<quorvel::ShopOfferRecord> promotionOffers;

    /// The offer of either list; null for an id of neither.
    const quorvel::ShopOfferRecord* find(Id id) const;
};

struct Content {
    /// Throws std::runtime_error, with one line that names the file, the entry and why, for a file that cannot be read
    /// or is not JSON, and for content that could fail a request later, give something away or give an id twice.
    static Content load(const std::filesystem::path& folder);

    /// Of the rooms that stay.
    const Room* findRoom(Id id) const;
    const Cue* findCue(Id id) const;
    const CueCase* findCase(Id id) const;
    const Division* findDivision(Id id) const;
    /// For ids that are known to exist; throws otherwise.
    const Division& division(Id id) const { return league.divisions.at(static_cast<std::size_t>(id - 1)); }

    /// The wagers that a player of this division is offered. A season room borrows those of their best room.
    const std::vector<Wager>& wagers(const Room& room, Id division) const;
    /// Null also when the division does not open the room.
    const Wager* findWager(const Room& room, Id division, int amount) const;

    /// The rooms that stay; the season rooms come from the calendar.
    std::vector<Room> rooms;
    SeasonCalendar seasons;

    CueRanges cueRanges;
    std::array<UpgradeCosts, 5> upgrades;
    std::vector<Cue> cues;

    Millis freeCaseInterval = 0;
    std::vector<CueCase> cases;

    LeagueRules league;
    RivalLooks rivals;

    ShopContent shop;

    DailyRewards daily;
    LevelRewards levels;
    TutorialReward tutorialReward;
    std::map<std::string, Account, std::less<>> presets;
};

} // namespace standin
