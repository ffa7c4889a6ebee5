/*
 * Checks that the loaded content agrees with itself across its files: ids that point to existing
 * records, lists in the order that the lookups rely on, and amounts within their ranges. Nearly
 * all of it takes the whole content, so each file involved has to be read first; requireNoCue
 * alone works on raw JSON. Nothing is changed, and the first mistake throws, so one is reported at
 * a time. checkDefaultCue has to pass before checkPresets, which dereferences the default cue
 * without testing that it was found.
 */
#include "standin/model/ContentRules.h"

#include <algorithm>

namespace standin::reading {

namespace {

// Serves the rooms of the list as well as the season rooms that roomAt puts together, so both are
// held to the same rules.
void checkRoom(const Content& content, const Room& room) {
    require(!room.wagers.empty() && std::ranges::is_sorted(room.wagers, {}, &Wager::amount), "rooms.json", "room",
            room.id, "wagers in ascending order");
    // A division below the room's is looked for down to it.
    require(room.division >= 0 && room.division <= std::ssize(content.league.divisions), "rooms.json", "room", room.id,
            "a division that league.json holds, or 0 for any");
    // So that a pot, twice the stake with the house's share, is within the range of its field.
    for (std::size_t index = 0; index < room.wagers.size(); ++index) {
        // Entries are counted from 1 in the messages. Even three times the highest gold amount,
        // 30'000'000, is far below the 2'147'483'647 that 32 bits hold.
        const Wager& wager = room.wagers[index];
        const std::string entry = fmt::format("wager {} of room {}", index + 1, room.id);
        for (const int gold : {wager.amount, wager.rake, wager.housePrize})
            requireAmount("rooms.json", entry, gold, goldAmount);
        if (wager.progress < 0 || wager.progress > mostProgress)
            refuse("rooms.json", entry,
                   fmt::format("brings {} progress, and may bring 0 to {}", wager.progress, mostProgress));
    }
    require(!room.rewards.empty(), "rooms.json", "room", room.id, "a reward");
    for (const RoomReward& reward : room.rewards) {
        require(reward.duration > 0 && content.findCase(reward.cueCase), "rooms.json", "reward", reward.id,
                "a duration and a case");
        // A reward that asks for no progress would be given for nothing.
        if (reward.requirement < 1 || reward.requirement > mostProgress)
            refuse("rooms.json", fmt::format("reward {}", reward.id),
                   fmt::format("requires {} progress, and may require 1 to {}", reward.requirement, mostProgress));
        // Each factor is judged by itself: the most progress of one wager, 1'000'000, times the
        // highest factor, 100, gives 100'000'000, which fits 32 bits.
        for (const Booster& booster : reward.boosters)
            require(content.findCue(booster.cue) && booster.factor > 0 && booster.factor <= mostBoost, "rooms.json",
                    "reward", reward.id, "boosters of known cues with a factor above 0 and up to 100");
    }
}

// The calendar has no id of its own, so its mistakes cannot go through require.
void requireSeasons(bool condition, std::string_view need) {
    if (!condition)
        throw std::runtime_error(fmt::format("The content is wrong: the seasons in rooms.json need {}", need));
}

/// The place for the name is `{}` or `{0}`, once; every other brace is doubled. Anything else would fail to format
/// with a name, give one rival the name of another, or show no name at all.
bool holdsOnePlaceForTheName(std::string_view style) {
    // Walks the text once and consumes braces in groups, so that the second brace of a pair is not
    // taken for the start of a place. In "{{{}}}" the first pair is skipped, "{}" counts as a
    // place, and the last pair is skipped, which gives one. In "{{}}" both pairs are skipped,
    // which gives none.
    int places = 0;
    for (std::size_t index = 0; index < style.size(); ++index) {
        const std::string_view rest = style.substr(index);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // The loop steps over the first character itself, so only the rest of the group is
            // added here and below.
            ++index;
        } else if (rest.starts_with("{}")) {
            ++places;
            ++index;
        } else if (rest.starts_with("{0}")) {
            ++places;
            index += 2;
        } else if (rest.front() == '{' || rest.front() == '}') {
            // A lone brace ends here, and so do places such as "{1}" or "{0:>5}", which carry
            // another index or a format.
            return false;
        }
    }
    return places == 1;
}

} // namespace

// Covers the amounts of cases, days, level bands, league prizes and the tutorial. Those of rooms,
// offers and presets are checked in checkRoom, checkShop and checkPresets, where their lists are
// walked anyway.
void checkAmounts(const Content& content) {
    for (const CueCase& cueCase : content.cases) {
        const std::string entry = fmt::format("case {}", cueCase.id);
        requireAmount("cases.json", entry, cueCase.gold, goldAmount);
        requireAmount("cases.json", entry, cueCase.gems, gemsAmount);
        for (const CardSlot& slot : cueCase.cards)
            requireAmount("cases.json", "a card slot of " + entry, slot.amount, cardsAmount);
    }
    int day = 1;
    for (const DailyReward& reward : content.daily.rewards) {
        const std::string entry = fmt::format("day {}", day++);
        requireAmount("daily.json", entry, reward.gold, goldAmount);
        requireAmount("daily.json", entry, reward.gems, gemsAmount);
        // A card amount starts at 1, so a day that gives gold or gems and leaves the amount at 0
        // would be refused without this condition.
        if (reward.cue > 0)
            requireAmount("daily.json", entry, reward.amount, cardsAmount);
    }
    for (const LevelBand& band : content.levels.bands) {
        const std::string entry = fmt::format("the band from level {}", band.from);
        requireAmount("levels.json", entry, band.gold, goldAmount);
        requireAmount("levels.json", entry, band.gems, gemsAmount);
    }
    for (const Division& division : content.league.divisions)
        requirePrize("league.json", fmt::format("the prize of division {}", division.id), division.prize);
    for (std::size_t place = 0; place < content.league.podium.size(); ++place)
        requirePrize("league.json", fmt::format("the prize of podium place {}", place + 1),
                     content.league.podium[place]);
    requireAmount("accounts.json", "the tutorial reward", content.tutorialReward.gold, goldAmount);
    requireAmount("accounts.json", "the tutorial reward", content.tutorialReward.cards, cardsAmount);
}

// The bounds of the calendar have to be checked before roomAt is called, because it divides by the
// length and by the number of themes.
void checkRooms(const Content& content) {
    for (const Room& room : content.rooms)
        checkRoom(content, room);

    const SeasonCalendar& seasons = content.seasons;
    // Within these bounds no season's times or room id come near the end of their range for millions of years.
    requireSeasons(seasons.firstStart >= 0 && seasons.firstStart < year3000 && seasons.length >= hour &&
                       seasons.length <= year,
                   "a first start from 1970 to 3000 and a length of an hour to a year");
    const auto named = [](const SeasonTheme& theme) { return theme.hint > 0; };
    // all_of is true for an empty list, so emptiness is tested separately.
    requireSeasons(!seasons.themes.empty() && std::ranges::all_of(seasons.themes, named),
                   "themes, each with a hint above 0");
    // The client keeps the id 100 for the room that it shows while there is no season room.
    const auto before = [&](const Room& room) { return room.id < seasons.firstRoomId; };
    // Season rooms count up from this id, so with 1000 season 3 is room 1003. Starting above the
    // listed rooms keeps a season from ever taking the id of one of them.
    requireSeasons(std::ranges::all_of(content.rooms, before) && seasons.firstRoomId > 100 &&
                       seasons.firstRoomId < 1'000'000'000,
                   "a first room id above 100 and every room's, and below a billion");
    // Asks for the room at the start of as many seasons as there are themes. Season number and
    // theme index are the same in this first round, so each theme is checked once, merged into the
    // room that a player would get.
    for (std::size_t theme = 0; theme < seasons.themes.size(); ++theme)
        checkRoom(content, seasons.roomAt(seasons.firstStart + static_cast<Millis>(theme) * seasons.length));

    // The client tells a room's rewards apart by their ids.
    std::vector<RoomReward> rewards = seasons.room.rewards;
    for (const Room& room : content.rooms)
        rewards.insert(rewards.end(), room.rewards.begin(), room.rewards.end());
    for (const SeasonTheme& theme : seasons.themes)
        rewards.insert(rewards.end(), theme.rewards.begin(), theme.rewards.end());
    // The rewards are gathered from the calendar's room and the themes, not from the rooms of
    // roomAt: there the calendar's own rewards would come back for each theme without rewards, and
    // count as duplicates.
    requireDistinctIds("rooms.json", "reward", rewards);
}

void checkCues(const Content& content) {
    // Rarities count from 1 and the upgrades from index 0, so a cue of rarity 3 has its costs at
    // index 2. A rarity of 0 would have no place in the list.
    for (const Cue& cue : content.cues)
        require(cue.rarity >= 1 && cue.rarity <= content.upgrades.size(), "cues.json", "cue", cue.id,
                "a rarity from 1 to 5");
    // The two lists are parallel, with one entry in each per level, so a different length would
    // leave a level with half its cost.
    for (std::size_t rarity = 0; rarity < content.upgrades.size(); ++rarity)
        if (content.upgrades[rarity].gold.size() != content.upgrades[rarity].cards.size())
            refuse("cues.json", fmt::format("the upgrades of rarity {}", rarity + 1),
                   "give a cost in gold and one in cards for each level, and need as many of one as of the other");
    // The default cue does not count, so a rarity that it alone has cannot be drawn.
    const auto drawable = [&](std::uint8_t rarity) {
        return std::ranges::any_of(content.cues,
                                   [&](const Cue& cue) { return cue.rarity == rarity && !cue.isDefault; });
    };
    // A slot's cue of 0 names none and leaves the rarity to decide. The rarity has to be drawable
    // even where a cue is named.
    for (const CueCase& cueCase : content.cases)
        for (const CardSlot& slot : cueCase.cards)
            require(drawable(slot.rarity) && (slot.cue == 0 || content.findCue(slot.cue)), "cases.json", "case",
                    cueCase.id, "a cue for every card slot");
}

void checkDefaultCue(const Content& content) {
    const auto defaults = std::ranges::count_if(content.cues, &Cue::isDefault);
    if (defaults != 1)
        throw std::runtime_error(
            fmt::format("The content is wrong: cues.json marks {} cues as the default, and must mark one", defaults));
    // An id that findCue does not know passes here. Such ids are refused by checkCues for case
    // slots, by checkDaily for days and by checkPresets for the tutorial reward.
    const auto refuseDefault = [&](std::string_view file, std::string_view entry, Id cue) {
        if (const Cue* named = content.findCue(cue); named && named->isDefault)
            refuse(file, entry, fmt::format("names cue {}, the default cue, which has no use for cards", cue));
    };
    for (const CueCase& cueCase : content.cases)
        for (const CardSlot& slot : cueCase.cards)
            refuseDefault("cases.json", fmt::format("a card slot of case {}", cueCase.id), slot.cue);
    Id day = 1;
    for (const DailyReward& reward : content.daily.rewards)
        refuseDefault("daily.json", fmt::format("day {}", day++), reward.cue);
    refuseDefault("accounts.json", "the tutorial reward", content.tutorialReward.cue);
}

// Looks for the key itself and not its value, so a cue of 0 or null is refused as well. Values
// that are not objects pass.
void requireNoCue(std::string_view file, std::string_view entry, const json& reward, std::string_view kind) {
    if (reward.is_object() && reward.contains("cue"))
        refuse(file, entry, fmt::format("names cue {}, and {} pays no cards", reward.at("cue").dump(), kind));
}

void checkDaily(const Content& content) {
    Id day = 1;
    for (const DailyReward& reward : content.daily.rewards) {
        // Exactly one kind per day: 500 gold together with a cue makes 2 and is refused, as is an
        // empty day with 0. A negative cue is not counted, but the next test still has to find it.
        const int kinds = (reward.gold > 0 ? 1 : 0) + (reward.gems > 0 ? 1 : 0) + (reward.cue > 0 ? 1 : 0);
        require(kinds == 1 && (reward.cue == 0 || (content.findCue(reward.cue) && reward.amount > 0)), "daily.json",
                "day", day++, "gold, gems or cards of a cue that exists");
    }
    if (content.daily.interval <= 0 || content.daily.interval > year)
        refuse("daily.json", "/interval",
               fmt::format("is {} ms, and needs to be above 0 and up to a year", content.daily.interval));
    if (content.daily.rewards.empty())
        refuse("daily.json", "/rewards", "is empty, and needs a day");
}

// LevelRewards::between ends each band one below the start of the next, so it relies on this
// order. The first band starts at 2 because a climb from level 1 counts level 2 as its first.
void checkLevels(const Content& content) {
    const std::vector<LevelBand>& bands = content.levels.bands;
    if (bands.empty() || bands.front().from != 2)
        refuse("levels.json", "/bands", "need a first band from level 2");
    // Equal starts are refused too: of two bands from 10, the first would end at 9 and never pay.
    for (std::size_t band = 1; band < bands.size(); ++band)
        require(bands[band].from > bands[band - 1].from, "levels.json", "the band from level", bands[band].from,
                "a level above the one before it");
}

void checkLeague(const Content& content) {
    const LeagueRules& rules = content.league;
    const auto wrong = [](std::string_view entry, std::string_view why) { refuse("league.json", entry, why); };
    // Within these bounds a cycle's number fits its field until long after the year 3000.
    if (rules.firstCycleStart < 0 || rules.firstCycleStart >= year3000)
        wrong("/firstCycleStart", fmt::format("is {}, and needs to be from 1970 to 3000", rules.firstCycleStart));
    if (rules.cycleLength < hour || rules.cycleLength > year)
        wrong("/cycleLength", fmt::format("is {} ms, and needs to be an hour to a year", rules.cycleLength));
    if (rules.bracketSize < 1 || rules.bracketSize > mostSeats)
        wrong("/bracketSize", fmt::format("is {}, and needs to be 1 to {}", rules.bracketSize, mostSeats));
    // Together with the next check this keeps promoted and demoted seats from overlapping: in a
    // bracket of 20 with 5 promoted, at most 15 may be demoted. Each bound builds on the value
    // checked before it, so the order matters.
    if (rules.promoted < 0 || rules.promoted > rules.bracketSize)
        wrong("/promoted",
              fmt::format("is {}, and needs to be 0 to the bracket size, {}", rules.promoted, rules.bracketSize));
    if (rules.demoted < 0 || rules.demoted > rules.bracketSize - rules.promoted)
        wrong("/demoted", fmt::format("is {}, and needs to be 0 to the bracket size less those promoted, {}",
                                      rules.demoted, rules.bracketSize - rules.promoted));
    // The calls of front and back further down are undefined on an empty list.
    if (rules.divisions.empty())
        wrong("/divisions", "is empty, and needs a division");

    Id expected = 1;
    for (const Division& division : rules.divisions) {
        // Ids run 1, 2, 3 without gaps. Content::findWager steps down through divisions one id at
        // a time, and checkRoom compares a room's division with the number of divisions, so both
        // rely on it.
        require(division.id == expected++, "league.json", "division", division.id, "to follow the one before it");
        require(division.goldPerGem > 0, "league.json", "division", division.id, "a price for gold");
        // A negative case in the prize means none, while 0 is looked up like another id. The free
        // case has no such way out and must exist.
        require(content.findCase(division.freeCase) &&
                    (division.prize.cueCase < 0 || content.findCase(division.prize.cueCase)),
                "league.json", "division", division.id, "cases that exist");
        // Two scores of 10^15 add up to 2 * 10^15, against about 9.2 * 10^18 for a signed number
        // of 64 bits.
        require(division.requirement >= 0 && division.requirement <= mostWinnings &&
                    division.bestRivalScore <= mostWinnings,
                "league.json", "division", division.id, "a requirement and a best rival's score of 0 to 10^15");
    }
    // Below the brackets a rival's score lies between the division's requirement and the next one's; in a bracket the
    // last of it falls to the division below.
    require(!rules.divisions.front().isBracketed(), "league.json", "division", 1,
            "no bestRivalScore, as the lowest division has no bracket to fall from");
    // With a single division the first is also the last, and it cannot pass both this check and
    // the one above, so a league needs at least two.
    require(rules.divisions.back().isBracketed(), "league.json", "division", rules.divisions.back().id,
            "a bestRivalScore, as the highest division is bracketed");
}

void checkRivals(const Content& content) {
    const RivalLooks& looks = content.rivals;
    if (looks.avatars < 1)
        refuse("rivals.json", "/avatars", fmt::format("is {}, and needs to be at least 1", looks.avatars));
    if (looks.names.empty())
        refuse("rivals.json", "/names", "is empty, and needs a name");
    if (looks.styles.empty())
        refuse("rivals.json", "/styles", "is empty, and needs a style");
    // These entries are paths into the JSON and count from 0, unlike the days and wagers. The
    // style is printed as a quoted JSON string, with invalid UTF-8 replaced, because dump would
    // otherwise throw its own error in place of this message.
    for (std::size_t index = 0; index < looks.styles.size(); ++index)
        if (!holdsOnePlaceForTheName(looks.styles[index]))
            refuse("rivals.json", fmt::format("/styles/{}", index),
                   fmt::format("is {}, and needs one {{}} where the name goes, with any other brace doubled",
                               json(looks.styles[index]).dump(-1, ' ', false, json::error_handler_t::replace)));
}

void checkShop(const Content& content) {
    for (const auto* list : {&content.shop.shopOffers, &content.shop.promotionOffers}) {
        // Made anew for each list, so an id may stand once in the shop and once among the
        // promotions.
        std::set<Id> seen;
        for (const auto& offer : *list) {
            const std::string entry = fmt::format("offer {}", offer.shopOfferID);
            // A negative id means that the offer holds no case.
            require(offer.cueCaseID < 0 || content.findCase(offer.cueCaseID), "shop.json", "offer", offer.shopOfferID,
                    "a case that exists");
            requireAmount("shop.json", entry, offer.goldAmount, goldAmount);
            requireAmount("shop.json", entry, offer.gemAmount, gemsAmount);
            if (offer.cost < 1 || offer.cost > goldAmount.high)
                refuse("shop.json", entry, fmt::format("costs {}, and may cost 1 to {}", offer.cost, goldAmount.high));
            // Repeats have to be caught here, as the comparison below would let two equal offers
            // in one list pass. The find below cannot give null, since the offer it looks for is
            // in one of the two lists it searches.
            if (!seen.insert(offer.shopOfferID).second)
                refuse("shop.json", entry, "is given more than once in its list");
            // An offer is found in the shop first: one of the same id among the promotions would never be sold.
            if (const auto* found = content.shop.find(offer.shopOfferID); *found != offer)
                refuse("shop.json", entry, "is given in the shop and among the promotions as two different offers");
        }
    }
}

void checkPresets(const Content& content) {
    // checkDefaultCue has made sure that there is one.
    const Cue& defaultCue = *std::ranges::find_if(content.cues, &Cue::isDefault);
    for (const auto& [name, preset] : content.presets) {
        // The name is quoted and escaped as JSON, so that odd characters in it cannot break the
        // message.
        const std::string entry =
            fmt::format("preset {}", json(name).dump(-1, ' ', false, json::error_handler_t::replace));
        requireAmount("accounts.json", entry, preset.gold, goldAmount);
        requireAmount("accounts.json", entry, preset.gems, gemsAmount);
        for (const Id division : {preset.division, preset.highestDivision})
            if (!content.findDivision(division))
                refuse("accounts.json", entry,
                       fmt::format("is in division {}, which league.json does not hold", division));
        // Ids can be compared as ranks because checkLeague holds them to ascending order.
        if (preset.highestDivision < preset.division)
            refuse("accounts.json", entry, "has a highest division below the one it is in");
        std::set<Id> owned;
        for (const OwnedCue& cue : preset.cues) {
            if (!content.findCue(cue.id))
                refuse("accounts.json", entry, fmt::format("owns cue {}, which cues.json does not hold", cue.id));
            if (!owned.insert(cue.id).second)
                refuse("accounts.json", entry, fmt::format("owns cue {} more than once", cue.id));
            // Unlike cards in a reward, 0 is allowed here.
            requireAmount("accounts.json", fmt::format("cue {} of {}", cue.id, entry), cue.cards, ownedCards);
        }
        // Every player starts with the default cue, in use until another is taken up: without it a preset would be a
        // player that the game never meets.
        if (!owned.contains(defaultCue.id))
            refuse("accounts.json", entry,
                   fmt::format("does not own cue {}, the default cue, with which every player starts", defaultCue.id));
    }
    // Stands outside the loop, so the tutorial's cue is checked even when there are no presets.
    // Its amounts are checked in checkAmounts.
    if (!content.findCue(content.tutorialReward.cue))
        refuse("accounts.json", "the tutorial reward",
               fmt::format("names cue {}, which cues.json does not hold", content.tutorialReward.cue));
}

} // namespace standin::reading
