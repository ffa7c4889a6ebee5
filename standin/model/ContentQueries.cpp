/*
 * Answers questions about content that is already loaded: records by id, rewards for a span of
 * levels, the season room of a moment, and the wagers that a room offers to a division. A season
 * room is computed anew from the calendar and may borrow its wagers from a room of the content
 * list. Lookups scan from the front and give a pointer into the searched list, or null, so the
 * pointer is good only while that list stays unchanged.
 */
#include "standin/model/Content.h"

#include <algorithm>
#include <cstdint>

namespace standin {

namespace {

template <typename Record>
const Record* findById(const std::vector<Record>& records, Id id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

// Counts the levels above `reached`, up to and including `level`. A band ends one below the next
// band's `from`, so with bands from 2 and 10, reached 5 and level 12 give 4 levels (6 to 9) in the
// first and 3 (10 to 12) in the second.
LevelReward LevelRewards::between(int reached, int level) const {
    LevelReward reward;
    // Fewer than 2³² levels at less than 2³¹ each, added to less than 2³¹: within 64 bits.
    const auto add = [](int& sum, std::int64_t count, int each) {
        sum = static_cast<int>(std::min<std::int64_t>(sum + count * each, INT32_MAX));
    };
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const std::int64_t first = std::max<std::int64_t>(bands[band].from, std::int64_t{reached} + 1);
        const std::int64_t last = band + 1 < bands.size() ? std::min(bands[band + 1].from - 1, level) : level;
        // A band outside the span comes out negative, as a band from 10 does for level 7, and must
        // count as none.
        const std::int64_t count = std::max<std::int64_t>(last - first + 1, 0);
        add(reward.gold, count, bands[band].gold);
        add(reward.gems, count, bands[band].gems);
    }
    return reward;
}

const quorvel::ShopOfferRecord* ShopContent::find(Id id) const {
    for (const auto* list : {&shopOffers, &promotionOffers}) {
        const auto found = std::ranges::find(*list, id, &quorvel::ShopOfferRecord::shopOfferID);
        if (found != list->end())
            return &*found;
    }
    return nullptr;
}

// A time before the first start falls into season 0. Themes take turns: with three of them, season
// 4 has the theme at index 1. Both the length and the number of themes are divisors here, and
// checkRooms refuses content where either is 0.
Room SeasonCalendar::roomAt(Millis time) const {
    const std::int64_t number = std::max<Millis>(time - firstStart, 0) / length;
    const SeasonTheme& theme = themes.at(static_cast<std::size_t>(number) % themes.size());
    Room season = room;
    season.id = firstRoomId + number;
    season.hint = theme.hint;
    season.name = theme.name;
    // A theme without rewards of its own keeps those of the calendar's room.
    if (!theme.rewards.empty())
        season.rewards = theme.rewards;
    season.opens = firstStart + number * length;
    season.closes = season.opens + length;
    return season;
}

const Room* Content::findRoom(Id id) const {
    return findById(rooms, id);
}

const Cue* Content::findCue(Id id) const {
    return findById(cues, id);
}

const CueCase* Content::findCase(Id id) const {
    return findById(cases, id);
}

const Division* Content::findDivision(Id id) const {
    return findById(league.divisions, id);
}

// The last match in list order wins, and without one a season room falls back on its own wagers.
// The reference may then point into the room passed in, so a room made by roomAt has to outlive
// it.
const std::vector<Wager>& Content::wagers(const Room& room, Id division) const {
    const Room* source = &room;
    if (room.isSeason())
        for (const Room& other : rooms)
            if (other.hint == 0 && other.division >= room.division && other.division <= division)
                source = &other;
    return source->wagers;
}

// A requirement of 0 or less admits anything. Cue and family must match exactly, while rarity and
// level are minimums.
bool Gate::admits(Id cueId, int cueFamily, int cueRarity, int cueLevel) const {
    const auto any = [](auto requirement) { return requirement <= 0; };
    return (any(cue) || cue == cueId) && (any(family) || family == cueFamily) && (any(rarity) || cueRarity >= rarity) &&
           (any(level) || cueLevel >= level);
}

// Gives null when no division down to the room's offers the amount, or when the division is
// already below the room's.
const Wager* Content::findWager(const Room& room, Id division, int amount) const {
    // A client that was promoted since the room list may still offer what a season room borrowed before.
    for (Id source = division; source >= room.division; --source) {
        const std::vector<Wager>& offered = wagers(room, source);
        if (const auto found = std::ranges::find(offered, amount, &Wager::amount); found != offered.end())
            return &*found;
    }
    return nullptr;
}

} // namespace standin
