#include "standin/model/Content.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <utility>

namespace standin {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Gate, level, family, cue, rarity)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Wager, amount, rake, progress, housePrize, gates)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Booster, cue, minLevel, factor)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RoomReward, id, requirement, duration, cueCase, boosters)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Room, id, name, rules, division, hint, waitSeconds, botLevel, wagers,
                                                rewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SeasonTheme, hint, name, rewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SeasonCalendar, firstStart, length, firstRoomId, themes, room)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Cue, id, family, rarity, division, power, spin, accuracy, time, precision)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CueRanges, power, spin, accuracy, time, precision, startingShare)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UpgradeCosts, gold, cards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CardSlot, rarity, amount, cue)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CueCase, id, cover, rarity, gold, gems, family, cards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Prize, gold, gems, cueCase)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Division, id, name, prefix, requirement, goldPerGem, freeCase,
                                                bestRivalScore, prize)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeagueRules, firstCycleStart, cycleLength, bracketSize, promoted, demoted, podium,
                                   divisions)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RivalLooks, avatars, names, styles)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TutorialReward, gold, cue, cards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyReward, gold, gems, cue, amount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DailyRewards, interval, rewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelBand, from, gold, gems)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelRewards, bands)

namespace {

quorvel::ShopOfferRecord readOffer(const nlohmann::json& json) {
    quorvel::ShopOfferRecord offer;
    offer.shopOfferID = json.at("id").get<Id>();
    offer.logicalName = json.value("name", std::string());
    offer.order = json.value("order", 0);
    offer.duration = json.value("duration", Millis{0});
    offer.subOrder = json.value("subOrder", 0);
    offer.cover = json.value("cover", 0);
    offer.playStoreID = json.value("playStoreID", std::string());
    offer.appStoreID = json.value("appStoreID", std::string());
    offer.cost = json.value("cost", 0);
    offer.currencyID = json.value("currency", std::int16_t{2});
    offer.startTime = json.value("start", Millis{0});
    offer.stopTime = json.value("stop", Millis{0});
    offer.minDivisionRequirement = json.value("minDivision", Id{1});
    offer.maxDivisionRequirement = json.value("maxDivision", Id{11});
    offer.cueCaseID = json.value("cueCase", Id{-1});
    offer.gemAmount = json.value("gems", 0);
    offer.goldAmount = json.value("gold", 0);
    return offer;
}

template <typename Record>
const Record* findById(const std::vector<Record>& records, Id id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

void readFile(const std::filesystem::path& file, auto read) {
    try {
        read(nlohmann::json::parse(std::ifstream(file)));
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
}

void require(bool condition, std::string_view kind, Id id, std::string_view need) {
    if (!condition)
        throw std::runtime_error(fmt::format("The content is wrong: {} {} needs {}", kind, id, need));
}

/// What a case or a reward may hold of one thing: far more than any real one does, and little enough that no sum of
/// them on an account comes near the end of its range.
struct Amount {
    std::string_view what;
    std::int64_t low;
    std::int64_t high;
};

constexpr Amount goldAmount{"gold", 0, 10'000'000};
constexpr Amount gemsAmount{"gems", 0, 100'000};
constexpr Amount cardsAmount{"cards", 1, 1'000};

void requireAmount(std::string_view file, std::string_view entry, std::int64_t value, const Amount& amount) {
    if (value < amount.low || value > amount.high)
        throw std::runtime_error(fmt::format("The content is wrong: {} in {} holds {} {}, and may hold {} to {}", entry,
                                             file, value, amount.what, amount.low, amount.high));
}

/// The names under which a file gives amounts.
using AmountNames = std::span<const std::pair<std::string_view, const Amount*>>;

constexpr std::pair<std::string_view, const Amount*> rewardAmounts[]{
    {"gold", &goldAmount}, {"gems", &gemsAmount}, {"amount", &cardsAmount}, {"cards", &cardsAmount}};
constexpr std::pair<std::string_view, const Amount*> wagerAmounts[]{
    {"amount", &goldAmount}, {"rake", &goldAmount}, {"housePrize", &goldAmount}};

const Amount* amountNamed(AmountNames names, std::string_view key) {
    const auto found = std::ranges::find(names, key, &std::pair<std::string_view, const Amount*>::first);
    return found == names.end() ? nullptr : found->second;
}

bool fitsItsField(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= INT32_MAX;
    return value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
           value.get<std::int64_t>() <= INT32_MAX;
}

/// The amounts as the file gives them, before they are read into their fields: a number that is not whole, or that a
/// field cannot hold, would be read as another one, which might pass for a real amount.
void requireReadableAmounts(std::string_view file, const nlohmann::json& part, AmountNames names = rewardAmounts,
                            const std::string& pointer = "") {
    if (part.is_object()) {
        for (const auto& [key, value] : part.items()) {
            const std::string at = pointer + "/" + key;
            const Amount* amount = amountNamed(names, key);
            if (amount && value.is_number() && !fitsItsField(value))
                throw std::runtime_error(
                    fmt::format("The content is wrong: {} in {} holds {} {}, and may hold {} to {}", at, file,
                                value.dump(), amount->what, amount->low, amount->high));
            requireReadableAmounts(file, value, names, at);
        }
    } else if (part.is_array()) {
        for (std::size_t index = 0; index < part.size(); ++index)
            requireReadableAmounts(file, part[index], names, pointer + "/" + std::to_string(index));
    }
}

void requirePrize(std::string_view file, std::string_view entry, const Prize& prize) {
    requireAmount(file, entry, prize.gold, goldAmount);
    requireAmount(file, entry, prize.gems, gemsAmount);
}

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

void checkRoom(const Content& content, const Room& room) {
    require(!room.wagers.empty() && std::ranges::is_sorted(room.wagers, {}, &Wager::amount), "room", room.id,
            "wagers in ascending order");
    // So that a pot, twice the stake with the house's share, is within the range of its field.
    for (std::size_t index = 0; index < room.wagers.size(); ++index) {
        const Wager& wager = room.wagers[index];
        const std::string entry = fmt::format("wager {} of room {}", index + 1, room.id);
        for (const int gold : {wager.amount, wager.rake, wager.housePrize})
            requireAmount("rooms.json", entry, gold, goldAmount);
    }
    require(!room.rewards.empty(), "room", room.id, "a reward");
    for (const RoomReward& reward : room.rewards) {
        require(reward.duration > 0 && content.findCase(reward.cueCase), "reward", reward.id, "a duration and a case");
        for (const Booster& booster : reward.boosters)
            require(content.findCue(booster.cue) && booster.factor > 0, "reward", reward.id,
                    "boosters of known cues with a factor");
    }
}

void requireSeasons(bool condition, std::string_view need) {
    if (!condition)
        throw std::runtime_error(fmt::format("The content is wrong: the seasons in rooms.json need {}", need));
}

void checkRooms(const Content& content) {
    for (const Room& room : content.rooms)
        checkRoom(content, room);

    const SeasonCalendar& seasons = content.seasons;
    constexpr Millis hour = Millis{60} * 60 * 1000;
    constexpr Millis year3000 = 32'503'680'000'000;
    // Within these bounds no season's times or room id come near the end of their range for millions of years.
    requireSeasons(seasons.firstStart >= 0 && seasons.firstStart < year3000 && seasons.length >= hour &&
                       seasons.length <= 366 * 24 * hour,
                   "a first start from 1970 to 3000 and a length of an hour to a year");
    const auto named = [](const SeasonTheme& theme) { return theme.hint > 0; };
    requireSeasons(!seasons.themes.empty() && std::ranges::all_of(seasons.themes, named),
                   "themes, each with a hint above 0");
    // The client keeps the id 100 for the room that it shows while there is no season room.
    const auto before = [&](const Room& room) { return room.id < seasons.firstRoomId; };
    requireSeasons(std::ranges::all_of(content.rooms, before) && seasons.firstRoomId > 100 &&
                       seasons.firstRoomId < 1'000'000'000,
                   "a first room id above 100 and every room's, and below a billion");
    for (std::size_t theme = 0; theme < seasons.themes.size(); ++theme)
        checkRoom(content, seasons.roomAt(seasons.firstStart + static_cast<Millis>(theme) * seasons.length));
}

/// A second entry of an id would never be found, and so never be what its file says.
template <class Entry>
void requireDistinctIds(std::string_view file, std::string_view kind, const std::vector<Entry>& entries) {
    std::set<Id> seen;
    for (const Entry& entry : entries)
        if (!seen.insert(entry.id).second)
            throw std::runtime_error(
                fmt::format("The content is wrong: {} holds {} {} more than once", file, kind, entry.id));
}

void checkCues(const Content& content) {
    for (const Cue& cue : content.cues)
        require(cue.rarity >= 1 && cue.rarity <= content.upgrades.size(), "cue", cue.id, "a rarity from 1 to 5");
    const auto drawable = [&](std::uint8_t rarity) {
        return std::ranges::any_of(content.cues,
                                   [&](const Cue& cue) { return cue.rarity == rarity && !cue.isDefault; });
    };
    for (const CueCase& cueCase : content.cases)
        for (const CardSlot& slot : cueCase.cards)
            require(drawable(slot.rarity) && (slot.cue == 0 || content.findCue(slot.cue)), "case", cueCase.id,
                    "a cue for every card slot");
}

/// The client shows no progress for the default cue and never raises it, so its cards would be a reward of nothing.
void checkDefaultCue(const Content& content) {
    const auto defaults = std::ranges::count_if(content.cues, &Cue::isDefault);
    if (defaults != 1)
        throw std::runtime_error(
            fmt::format("The content is wrong: cues.json marks {} cues as the default, and must mark one", defaults));
    const auto refuse = [&](std::string_view file, std::string_view entry, Id cue) {
        if (const Cue* named = content.findCue(cue); named && named->isDefault)
            throw std::runtime_error(
                fmt::format("The content is wrong: {} in {} names cue {}, the default cue, which has no use for cards",
                            entry, file, cue));
    };
    for (const CueCase& cueCase : content.cases)
        for (const CardSlot& slot : cueCase.cards)
            refuse("cases.json", fmt::format("a card slot of case {}", cueCase.id), slot.cue);
    Id day = 1;
    for (const DailyReward& reward : content.daily.rewards)
        refuse("daily.json", fmt::format("day {}", day++), reward.cue);
    refuse("accounts.json", "the tutorial reward", content.tutorialReward.cue);
}

/// A league prize and a band of level rewards have no field for cards: a cue named in one would pay nothing.
void requireNoCue(std::string_view file, std::string_view entry, const nlohmann::json& reward, std::string_view kind) {
    if (reward.is_object() && reward.contains("cue"))
        throw std::runtime_error(fmt::format("The content is wrong: {} in {} names cue {}, and {} pays no cards", entry,
                                             file, reward.at("cue").dump(), kind));
}

void checkDaily(const Content& content) {
    Id day = 1;
    for (const DailyReward& reward : content.daily.rewards) {
        const int kinds = (reward.gold > 0 ? 1 : 0) + (reward.gems > 0 ? 1 : 0) + (reward.cue > 0 ? 1 : 0);
        require(kinds == 1 && (reward.cue == 0 || (content.findCue(reward.cue) && reward.amount > 0)), "daily reward",
                day++, "gold, gems or cards of a cue that exists");
    }
    require(content.daily.interval > 0 && !content.daily.rewards.empty(), "daily reward", 0, "an interval and days");
}

void checkLevels(const Content& content) {
    const std::vector<LevelBand>& bands = content.levels.bands;
    require(!bands.empty() && bands.front().from == 2, "level reward", 0, "a first band from level 2");
    for (std::size_t band = 1; band < bands.size(); ++band)
        require(bands[band].from > bands[band - 1].from, "level reward", bands[band].from, "ascending levels");
}

void checkLeague(const Content& content) {
    Id expected = 1;
    for (const Division& division : content.league.divisions) {
        require(division.id == expected++, "division", division.id, "to follow the one before it");
        require(division.goldPerGem > 0, "division", division.id, "a price for gold");
        require(content.findCase(division.freeCase) &&
                    (division.prize.cueCase < 0 || content.findCase(division.prize.cueCase)),
                "division", division.id, "cases that exist");
    }
}

void checkShop(const Content& content) {
    for (const auto* list : {&content.shop.shopOffers, &content.shop.promotionOffers})
        for (const auto& offer : *list)
            require(offer.cueCaseID < 0 || content.findCase(offer.cueCaseID), "shop offer", offer.shopOfferID,
                    "a case that exists");
}

} // namespace

Content Content::load(const std::filesystem::path& folder) {
    using nlohmann::json;
    Content content;
    readFile(folder / "rooms.json", [&](const json& file) {
        requireReadableAmounts("rooms.json", file, wagerAmounts);
        file.at("rooms").get_to(content.rooms);
        for (Room& room : content.rooms) {
            file.at("opens").get_to(room.opens);
            file.at("closes").get_to(room.closes);
        }
        file.at("seasons").get_to(content.seasons);
    });
    readFile(folder / "cues.json", [&](const json& file) {
        file.at("ranges").get_to(content.cueRanges);
        file.at("upgrades").get_to(content.upgrades);
        file.at("cues").get_to(content.cues);
        for (std::size_t index = 0; index < content.cues.size(); ++index)
            content.cues[index].isDefault = file.at("cues").at(index).value("default", false);
    });
    readFile(folder / "cases.json", [&](const json& file) {
        requireReadableAmounts("cases.json", file);
        file.at("freeCaseInterval").get_to(content.freeCaseInterval);
        file.at("cases").get_to(content.cases);
    });
    readFile(folder / "shop.json", [&](const json& file) {
        for (const auto& offer : file.at("shopOffers"))
            content.shop.shopOffers.push_back(readOffer(offer));
        for (const auto& offer : file.at("promotionOffers"))
            content.shop.promotionOffers.push_back(readOffer(offer));
    });
    readFile(folder / "league.json", [&](const json& file) {
        requireReadableAmounts("league.json", file);
        file.get_to(content.league);
        for (std::size_t index = 0; index < content.league.divisions.size(); ++index)
            requireNoCue("league.json", fmt::format("the prize of division {}", content.league.divisions[index].id),
                         file.at("divisions").at(index).value("prize", json::object()), "a league prize");
        for (std::size_t place = 0; place < content.league.podium.size(); ++place)
            requireNoCue("league.json", fmt::format("the prize of podium place {}", place + 1),
                         file.at("podium").at(place), "a league prize");
    });
    readFile(folder / "daily.json", [&](const json& file) {
        requireReadableAmounts("daily.json", file);
        file.get_to(content.daily);
    });
    readFile(folder / "levels.json", [&](const json& file) {
        requireReadableAmounts("levels.json", file);
        file.get_to(content.levels);
        for (std::size_t index = 0; index < content.levels.bands.size(); ++index)
            requireNoCue("levels.json", fmt::format("the band from level {}", content.levels.bands[index].from),
                         file.at("bands").at(index), "a band of level rewards");
    });
    readFile(folder / "rivals.json", [&](const json& file) { file.get_to(content.rivals); });
    readFile(folder / "accounts.json", [&](const json& file) {
        requireReadableAmounts("accounts.json", file.at("tutorialReward"), rewardAmounts, "/tutorialReward");
        file.at("tutorialReward").get_to(content.tutorialReward);
        file.at("presets").get_to(content.presets);
    });
    checkAmounts(content);
    requireDistinctIds("rooms.json", "room", content.rooms);
    requireDistinctIds("cues.json", "cue", content.cues);
    requireDistinctIds("cases.json", "case", content.cases);
    checkRooms(content);
    checkCues(content);
    checkDefaultCue(content);
    checkLeague(content);
    checkShop(content);
    checkDaily(content);
    checkLevels(content);
    return content;
}

LevelReward LevelRewards::between(int reached, int level) const {
    LevelReward reward;
    // Fewer than 2³² levels at less than 2³¹ each, added to less than 2³¹: within 64 bits.
    const auto add = [](int& sum, std::int64_t count, int each) {
        sum = static_cast<int>(std::min<std::int64_t>(sum + count * each, INT32_MAX));
    };
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const std::int64_t first = std::max<std::int64_t>(bands[band].from, std::int64_t{reached} + 1);
        const std::int64_t last = band + 1 < bands.size() ? std::min(bands[band + 1].from - 1, level) : level;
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

Room SeasonCalendar::roomAt(Millis time) const {
    const std::int64_t number = std::max<Millis>(time - firstStart, 0) / length;
    const SeasonTheme& theme = themes.at(static_cast<std::size_t>(number) % themes.size());
    Room season = room;
    season.id = firstRoomId + number;
    season.hint = theme.hint;
    season.name = theme.name;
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

const std::vector<Wager>& Content::wagers(const Room& room, Id division) const {
    const Room* source = &room;
    if (room.isSeason())
        for (const Room& other : rooms)
            if (other.hint == 0 && other.division >= room.division && other.division <= division)
                source = &other;
    return source->wagers;
}

bool Gate::admits(Id cueId, int cueFamily, int cueRarity, int cueLevel) const {
    const auto any = [](auto requirement) { return requirement <= 0; };
    return (any(cue) || cue == cueId) && (any(family) || family == cueFamily) && (any(rarity) || cueRarity >= rarity) &&
           (any(level) || cueLevel >= level);
}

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
