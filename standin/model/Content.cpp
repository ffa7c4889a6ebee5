#include "standin/model/Content.h"

#include "standin/model/JsonFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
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

using nlohmann::json;
using Pointer = json::json_pointer;

/// A part of a content file that knows where it is in the file, so that what cannot be read is named by its file and
/// its entry.
class Part {
public:
    Part(const std::filesystem::path& file, const json& value, Pointer pointer = Pointer())
        : m_file(&file), m_value(&value), m_pointer(std::move(pointer)) {}

    const json& value() const { return *m_value; }
    std::string pointer() const { return describePointer(m_pointer.to_string()); }
    bool has(std::string_view key) const { return m_value->is_object() && m_value->contains(key); }

    Part operator[](std::string_view key) const {
        if (!m_value->is_object())
            fail(fmt::format("is {}, and needs to be an object", m_value->type_name()));
        const auto found = m_value->find(key);
        if (found == m_value->end())
            fail(fmt::format("has no \"{}\"", key));
        return {*m_file, *found, m_pointer / std::string(key)};
    }

    Part operator[](std::size_t index) const { return {*m_file, m_value->at(index), m_pointer / index}; }

    std::size_t size() const {
        if (!m_value->is_array())
            fail(fmt::format("is {}, and needs to be a list", m_value->type_name()));
        return m_value->size();
    }

    /// What cannot be read is named as closely as can be found.
    template <class T>
    T get() const {
        try {
            return m_value->get<T>();
        } catch (const json::exception& error) {
            const Pointer within = culprit(*m_value, [](const json& trial) {
                try {
                    static_cast<void>(trial.get<T>());
                    return true;
                } catch (const json::exception&) {
                    return false;
                }
            });
            const Part part(*m_file, m_value->at(within), m_pointer / within);
            // The reader of an entry of fields looks its members up, which the library words in its own terms.
            constexpr int lookedUpInWhatHasNoMembers[]{304, 306};
            if (!part.value().is_object() && std::ranges::count(lookedUpInWhatHasNoMembers, error.id) > 0)
                part.fail(fmt::format("is {}, and needs to be an object", part.value().type_name()));
            part.fail(fmt::format("cannot be read: {}", jsonReason(error)));
        }
    }

    template <class T>
    T value(std::string_view key, T fallback) const {
        return has(key) ? (*this)[key].get<T>() : fallback;
    }

    /// Entry by entry, so that the one that cannot be read is named.
    template <class T>
    std::vector<T> list() const {
        std::vector<T> entries;
        for (std::size_t index = 0; index < size(); ++index)
            entries.push_back((*this)[index].get<T>());
        return entries;
    }

    /// Each entry must give its id: without it, it would pass for one of id 0 and a reference to it would be blamed.
    template <class T>
    std::vector<T> listWithIds() const {
        requireIds();
        return list<T>();
    }

    void requireIds() const {
        for (std::size_t index = 0; index < size(); ++index)
            (*this)[index]["id"];
    }

    /// The members of an object, each as a part.
    template <class Visit>
    void forEachMember(Visit visit) const {
        if (!m_value->is_object())
            fail(fmt::format("is {}, and needs to be an object", m_value->type_name()));
        for (const auto& [key, value] : m_value->items())
            visit(key, Part(*m_file, value, m_pointer / key));
    }

    [[noreturn]] void fail(std::string_view why) const {
        throw std::runtime_error(fmt::format("Cannot read {}: {} {}", m_file->string(), pointer(), why));
    }

private:
    /// The innermost member without which the whole can be read; none when every member is needed.
    static Pointer culprit(const json& whole, const std::function<bool(const json&)>& readable) {
        Pointer found;
        for (bool deeper = true; deeper;) {
            deeper = false;
            const json& at = whole.at(found);
            // An object loses the member of a key, a list the one of an index.
            const auto readableWithout = [&](const auto& member) {
                json trial = whole;
                trial.at(found).erase(member);
                return readable(trial);
            };
            // Each trial copies the whole, so a long list is named as a whole rather than searched.
            constexpr std::size_t mostTrials = 256;
            if (at.size() > mostTrials)
                break;
            if (at.is_object()) {
                for (const auto& [key, value] : at.items())
                    if (readableWithout(key)) {
                        found /= key;
                        deeper = true;
                        break;
                    }
            } else if (at.is_array()) {
                for (std::size_t index = 0; index < at.size() && !deeper; ++index)
                    if (readableWithout(index)) {
                        found /= index;
                        deeper = true;
                    }
            }
        }
        return found;
    }

    const std::filesystem::path* m_file;
    const json* m_value;
    Pointer m_pointer;
};

quorvel::ShopOfferRecord readOffer(const Part& part) {
    quorvel::ShopOfferRecord offer;
    offer.shopOfferID = part["id"].get<Id>();
    offer.logicalName = part.value("name", std::string());
    offer.order = part.value("order", 0);
    offer.duration = part.value("duration", Millis{0});
    offer.subOrder = part.value("subOrder", 0);
    offer.cover = part.value("cover", 0);
    offer.playStoreID = part.value("playStoreID", std::string());
    offer.appStoreID = part.value("appStoreID", std::string());
    offer.cost = part.value("cost", 0);
    offer.currencyID = part.value("currency", std::int16_t{2});
    offer.startTime = part.value("start", Millis{0});
    offer.stopTime = part.value("stop", Millis{0});
    offer.minDivisionRequirement = part.value("minDivision", Id{1});
    offer.maxDivisionRequirement = part.value("maxDivision", Id{11});
    offer.cueCaseID = part.value("cueCase", Id{-1});
    offer.gemAmount = part.value("gems", 0);
    offer.goldAmount = part.value("gold", 0);
    return offer;
}

template <typename Record>
const Record* findById(const std::vector<Record>& records, Id id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

/// The reader refuses a file that is not a regular one, nests too deep or gives a key twice, each in one line.
void readFile(const std::filesystem::path& folder, std::string_view name, auto read) {
    const std::filesystem::path file = folder / name;
    const json value = readJsonFile(file);
    read(Part(file, value));
}

[[noreturn]] void refuse(std::string_view file, std::string_view entry, std::string_view why) {
    throw std::runtime_error(fmt::format("The content is wrong: {} in {} {}", entry, file, why));
}

void require(bool condition, std::string_view file, std::string_view kind, Id id, std::string_view need) {
    if (!condition)
        refuse(file, fmt::format("{} {}", kind, id), fmt::format("needs {}", need));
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
/// A preset may own a cue without cards of it.
constexpr Amount ownedCards{"cards", 0, 1'000};

void requireAmount(std::string_view file, std::string_view entry, std::int64_t value, const Amount& amount) {
    if (value < amount.low || value > amount.high)
        refuse(file, entry,
               fmt::format("holds {} {}, and may hold {} to {}", value, amount.what, amount.low, amount.high));
}

/// The names under which a file gives amounts.
using AmountNames = std::span<const std::pair<std::string_view, const Amount*>>;
using Keys = std::span<const std::string_view>;

constexpr std::pair<std::string_view, const Amount*> rewardAmounts[]{
    {"gold", &goldAmount}, {"gems", &gemsAmount}, {"amount", &cardsAmount}, {"cards", &cardsAmount}};
constexpr std::pair<std::string_view, const Amount*> wagerAmounts[]{
    {"amount", &goldAmount}, {"rake", &goldAmount}, {"housePrize", &goldAmount}};
constexpr std::pair<std::string_view, const Amount*> presetAmounts[]{
    {"gold", &goldAmount}, {"gems", &gemsAmount}, {"cards", &ownedCards}};
constexpr std::pair<std::string_view, const Amount*> offerAmounts[]{{"gold", &goldAmount}, {"gems", &gemsAmount}};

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

constexpr std::string_view roomTimes[]{"opens", "closes", "firstStart", "length", "firstRoomId"};
constexpr std::string_view fraction[]{"factor"};
constexpr std::string_view cueBytes[]{"rarity", "division", "power", "spin", "accuracy", "time", "precision"};
constexpr std::string_view upgradeBytes[]{"cards"};
constexpr std::string_view rangeFractions[]{"power", "spin", "accuracy", "time", "precision", "startingShare"};
constexpr std::string_view caseTimes[]{"freeCaseInterval"};
constexpr std::string_view caseBytes[]{"rarity"};
/// Its times, and its ids, which are read into 64 bits.
constexpr std::string_view offerWide[]{"duration", "start", "stop", "id", "minDivision", "maxDivision", "cueCase"};
constexpr std::string_view offerBytes[]{"currency"};
constexpr std::string_view leagueWide[]{"firstCycleStart", "cycleLength", "requirement", "bestRivalScore"};
constexpr std::string_view dailyTimes[]{"interval"};
constexpr std::string_view accountWide[]{"gold",         "gems",    "goldWon",   "goldSpentOnCues", "cycleScore",
                                         "arcadeBest",   "created", "lastLogin", "lastPlayed",      "nextFreeCase",
                                         "dailyClaimed", "slot",    "cases"};

bool named(Keys keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

const Amount* amountNamed(AmountNames names, std::string_view key) {
    const auto found = std::ranges::find(names, key, &std::pair<std::string_view, const Amount*>::first);
    return found == names.end() ? nullptr : found->second;
}

bool isWholeWithin(const json& value, std::int64_t low, std::int64_t high) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high);
    return value.is_number_integer() && value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
}

/// The numbers as the file gives them, before they are read into their fields: a number that is not whole, or that a
/// field cannot hold, would be read as another one, which might pass for a real one. The reader's depth limit bounds
/// the recursion.
void requireReadableNumbers(std::string_view file, const Part& part, const Numbers& numbers,
                            std::string_view key = {}) {
    const json& value = part.value();
    if (value.is_object()) {
        part.forEachMember([&](const std::string& member, const Part& inner) {
            requireReadableNumbers(file, inner, numbers, member);
        });
    } else if (value.is_array()) {
        // The members of a list are read as the list's key says.
        for (std::size_t index = 0; index < value.size(); ++index)
            requireReadableNumbers(file, part[index], numbers, key);
    } else if (value.is_number()) {
        if (const Amount* amount = amountNamed(numbers.amounts, key);
            amount && !isWholeWithin(value, INT32_MIN, INT32_MAX))
            refuse(file, part.pointer(),
                   fmt::format("holds {} {}, and may hold {} to {}", value.dump(), amount->what, amount->low,
                               amount->high));
        if (named(numbers.fractions, key)) {
            // Within the range of a float, where any real one is.
            if (!(std::abs(value.get<double>()) <= 1e9))
                refuse(file, part.pointer(), fmt::format("holds {}, and may hold -1e9 to 1e9", value.dump()));
            return;
        }
        if (named(numbers.bytes, key) ? !isWholeWithin(value, 0, UINT8_MAX)
                                      : !isWholeWithin(value, named(numbers.wide, key) ? INT64_MIN : INT32_MIN,
                                                       named(numbers.wide, key) ? INT64_MAX : INT32_MAX))
            refuse(file, part.pointer(),
                   fmt::format("holds {}, and may hold {}", value.dump(),
                               named(numbers.bytes, key)  ? "a whole number from 0 to 255"
                               : named(numbers.wide, key) ? "a whole number of 64 bits"
                                                          : "a whole number of 32 bits"));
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

/// Far more than any room asks or gives, and little enough that a win's progress, boosted, stays within its field.
constexpr int mostProgress = 1'000'000;
constexpr float mostBoost = 100;

void checkRoom(const Content& content, const Room& room) {
    require(!room.wagers.empty() && std::ranges::is_sorted(room.wagers, {}, &Wager::amount), "rooms.json", "room",
            room.id, "wagers in ascending order");
    // A division below the room's is looked for down to it.
    require(room.division >= 0 && room.division <= std::ssize(content.league.divisions), "rooms.json", "room", room.id,
            "a division that league.json holds, or 0 for any");
    // So that a pot, twice the stake with the house's share, is within the range of its field.
    for (std::size_t index = 0; index < room.wagers.size(); ++index) {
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
        for (const Booster& booster : reward.boosters)
            require(content.findCue(booster.cue) && booster.factor > 0 && booster.factor <= mostBoost, "rooms.json",
                    "reward", reward.id, "boosters of known cues with a factor above 0 and up to 100");
    }
}

void requireSeasons(bool condition, std::string_view need) {
    if (!condition)
        throw std::runtime_error(fmt::format("The content is wrong: the seasons in rooms.json need {}", need));
}

constexpr Millis hour = Millis{60} * 60 * 1000;
constexpr Millis year = 366 * 24 * hour;
constexpr Millis year3000 = 32'503'680'000'000;

/// A second entry of an id would never be found, and so never be what its file says.
template <class Entry>
void requireDistinctIds(std::string_view file, std::string_view kind, const std::vector<Entry>& entries) {
    std::set<Id> seen;
    for (const Entry& entry : entries)
        if (!seen.insert(entry.id).second)
            throw std::runtime_error(
                fmt::format("The content is wrong: {} holds {} {} more than once", file, kind, entry.id));
}

void checkRooms(const Content& content) {
    for (const Room& room : content.rooms)
        checkRoom(content, room);

    const SeasonCalendar& seasons = content.seasons;
    // Within these bounds no season's times or room id come near the end of their range for millions of years.
    requireSeasons(seasons.firstStart >= 0 && seasons.firstStart < year3000 && seasons.length >= hour &&
                       seasons.length <= year,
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

    // The client tells a room's rewards apart by their ids.
    std::vector<RoomReward> rewards = seasons.room.rewards;
    for (const Room& room : content.rooms)
        rewards.insert(rewards.end(), room.rewards.begin(), room.rewards.end());
    for (const SeasonTheme& theme : seasons.themes)
        rewards.insert(rewards.end(), theme.rewards.begin(), theme.rewards.end());
    requireDistinctIds("rooms.json", "reward", rewards);
}

void checkCues(const Content& content) {
    for (const Cue& cue : content.cues)
        require(cue.rarity >= 1 && cue.rarity <= content.upgrades.size(), "cues.json", "cue", cue.id,
                "a rarity from 1 to 5");
    for (std::size_t rarity = 0; rarity < content.upgrades.size(); ++rarity)
        if (content.upgrades[rarity].gold.size() != content.upgrades[rarity].cards.size())
            refuse("cues.json", fmt::format("the upgrades of rarity {}", rarity + 1),
                   "give a cost in gold and one in cards for each level, and need as many of one as of the other");
    const auto drawable = [&](std::uint8_t rarity) {
        return std::ranges::any_of(content.cues,
                                   [&](const Cue& cue) { return cue.rarity == rarity && !cue.isDefault; });
    };
    for (const CueCase& cueCase : content.cases)
        for (const CardSlot& slot : cueCase.cards)
            require(drawable(slot.rarity) && (slot.cue == 0 || content.findCue(slot.cue)), "cases.json", "case",
                    cueCase.id, "a cue for every card slot");
}

/// The client shows no progress for the default cue and never raises it, so its cards would be a reward of nothing.
void checkDefaultCue(const Content& content) {
    const auto defaults = std::ranges::count_if(content.cues, &Cue::isDefault);
    if (defaults != 1)
        throw std::runtime_error(
            fmt::format("The content is wrong: cues.json marks {} cues as the default, and must mark one", defaults));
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

/// A league prize and a band of level rewards have no field for cards: a cue named in one would pay nothing.
void requireNoCue(std::string_view file, std::string_view entry, const json& reward, std::string_view kind) {
    if (reward.is_object() && reward.contains("cue"))
        refuse(file, entry, fmt::format("names cue {}, and {} pays no cards", reward.at("cue").dump(), kind));
}

void checkDaily(const Content& content) {
    Id day = 1;
    for (const DailyReward& reward : content.daily.rewards) {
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

void checkLevels(const Content& content) {
    const std::vector<LevelBand>& bands = content.levels.bands;
    if (bands.empty() || bands.front().from != 2)
        refuse("levels.json", "/bands", "need a first band from level 2");
    for (std::size_t band = 1; band < bands.size(); ++band)
        require(bands[band].from > bands[band - 1].from, "levels.json", "the band from level", bands[band].from,
                "a level above the one before it");
}

/// Far more than any division asks, and little enough that the rivals' scores, which span two of them, stay within
/// their range.
constexpr std::int64_t mostWinnings = 1'000'000'000'000'000;
/// Each division has this many seats in the ids of its rivals.
constexpr int mostSeats = 1000;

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
    if (rules.promoted < 0 || rules.promoted > rules.bracketSize)
        wrong("/promoted",
              fmt::format("is {}, and needs to be 0 to the bracket size, {}", rules.promoted, rules.bracketSize));
    if (rules.demoted < 0 || rules.demoted > rules.bracketSize - rules.promoted)
        wrong("/demoted", fmt::format("is {}, and needs to be 0 to the bracket size less those promoted, {}",
                                      rules.demoted, rules.bracketSize - rules.promoted));
    if (rules.divisions.empty())
        wrong("/divisions", "is empty, and needs a division");

    Id expected = 1;
    for (const Division& division : rules.divisions) {
        require(division.id == expected++, "league.json", "division", division.id, "to follow the one before it");
        require(division.goldPerGem > 0, "league.json", "division", division.id, "a price for gold");
        require(content.findCase(division.freeCase) &&
                    (division.prize.cueCase < 0 || content.findCase(division.prize.cueCase)),
                "league.json", "division", division.id, "cases that exist");
        require(division.requirement >= 0 && division.requirement <= mostWinnings &&
                    division.bestRivalScore <= mostWinnings,
                "league.json", "division", division.id, "a requirement and a best rival's score of 0 to 10^15");
    }
    // Below the brackets a rival's score lies between the division's requirement and the next one's; in a bracket the
    // last of it falls to the division below.
    require(!rules.divisions.front().isBracketed(), "league.json", "division", 1,
            "no bestRivalScore, as the lowest division has no bracket to fall from");
    require(rules.divisions.back().isBracketed(), "league.json", "division", rules.divisions.back().id,
            "a bestRivalScore, as the highest division is bracketed");
}

/// The place for the name is `{}` or `{0}`, once; every other brace is doubled. Anything else would fail to format
/// with a name, give one rival the name of another, or show no name at all.
bool holdsOnePlaceForTheName(std::string_view style) {
    int places = 0;
    for (std::size_t index = 0; index < style.size(); ++index) {
        const std::string_view rest = style.substr(index);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            ++index;
        } else if (rest.starts_with("{}")) {
            ++places;
            ++index;
        } else if (rest.starts_with("{0}")) {
            ++places;
            index += 2;
        } else if (rest.front() == '{' || rest.front() == '}') {
            return false;
        }
    }
    return places == 1;
}

void checkRivals(const Content& content) {
    const RivalLooks& looks = content.rivals;
    if (looks.avatars < 1)
        refuse("rivals.json", "/avatars", fmt::format("is {}, and needs to be at least 1", looks.avatars));
    if (looks.names.empty())
        refuse("rivals.json", "/names", "is empty, and needs a name");
    if (looks.styles.empty())
        refuse("rivals.json", "/styles", "is empty, and needs a style");
    for (std::size_t index = 0; index < looks.styles.size(); ++index)
        if (!holdsOnePlaceForTheName(looks.styles[index]))
            refuse("rivals.json", fmt::format("/styles/{}", index),
                   fmt::format("is {}, and needs one {{}} where the name goes, with any other brace doubled",
                               json(looks.styles[index]).dump(-1, ' ', false, json::error_handler_t::replace)));
}

void checkShop(const Content& content) {
    for (const auto* list : {&content.shop.shopOffers, &content.shop.promotionOffers}) {
        std::set<Id> seen;
        for (const auto& offer : *list) {
            const std::string entry = fmt::format("offer {}", offer.shopOfferID);
            require(offer.cueCaseID < 0 || content.findCase(offer.cueCaseID), "shop.json", "offer", offer.shopOfferID,
                    "a case that exists");
            requireAmount("shop.json", entry, offer.goldAmount, goldAmount);
            requireAmount("shop.json", entry, offer.gemAmount, gemsAmount);
            if (offer.cost < 1 || offer.cost > goldAmount.high)
                refuse("shop.json", entry, fmt::format("costs {}, and may cost 1 to {}", offer.cost, goldAmount.high));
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
        const std::string entry =
            fmt::format("preset {}", json(name).dump(-1, ' ', false, json::error_handler_t::replace));
        requireAmount("accounts.json", entry, preset.gold, goldAmount);
        requireAmount("accounts.json", entry, preset.gems, gemsAmount);
        for (const Id division : {preset.division, preset.highestDivision})
            if (!content.findDivision(division))
                refuse("accounts.json", entry,
                       fmt::format("is in division {}, which league.json does not hold", division));
        if (preset.highestDivision < preset.division)
            refuse("accounts.json", entry, "has a highest division below the one it is in");
        std::set<Id> owned;
        for (const OwnedCue& cue : preset.cues) {
            if (!content.findCue(cue.id))
                refuse("accounts.json", entry, fmt::format("owns cue {}, which cues.json does not hold", cue.id));
            if (!owned.insert(cue.id).second)
                refuse("accounts.json", entry, fmt::format("owns cue {} more than once", cue.id));
            requireAmount("accounts.json", fmt::format("cue {} of {}", cue.id, entry), cue.cards, ownedCards);
        }
        // Every player starts with the default cue, in use until another is taken up: without it a preset would be a
        // player that the game never meets.
        if (!owned.contains(defaultCue.id))
            refuse("accounts.json", entry,
                   fmt::format("does not own cue {}, the default cue, with which every player starts", defaultCue.id));
    }
    if (!content.findCue(content.tutorialReward.cue))
        refuse("accounts.json", "the tutorial reward",
               fmt::format("names cue {}, which cues.json does not hold", content.tutorialReward.cue));
}

} // namespace

Content Content::load(const std::filesystem::path& folder) {
    Content content;
    readFile(folder, "rooms.json", [&](const Part& file) {
        requireReadableNumbers("rooms.json", file, {wagerAmounts, roomTimes, {}, fraction});
        const Part rooms = file["rooms"];
        rooms.requireIds();
        for (std::size_t index = 0; index < rooms.size(); ++index)
            if (rooms[index].has("rewards"))
                rooms[index]["rewards"].requireIds();
        content.rooms = rooms.list<Room>();
        const Millis opens = file["opens"].get<Millis>();
        const Millis closes = file["closes"].get<Millis>();
        for (Room& room : content.rooms) {
            room.opens = opens;
            room.closes = closes;
        }
        const Part seasons = file["seasons"];
        seasons["room"]["rewards"].requireIds();
        const Part themes = seasons["themes"];
        for (std::size_t index = 0; index < themes.size(); ++index)
            if (themes[index].has("rewards"))
                themes[index]["rewards"].requireIds();
        content.seasons = seasons.get<SeasonCalendar>();
    });
    readFile(folder, "cues.json", [&](const Part& file) {
        requireReadableNumbers("cues.json", file["ranges"], {{}, {}, {}, rangeFractions});
        requireReadableNumbers("cues.json", file["upgrades"], {{}, {}, upgradeBytes});
        requireReadableNumbers("cues.json", file["cues"], {{}, {}, cueBytes});
        content.cueRanges = file["ranges"].get<CueRanges>();
        // A rarity past the fifth would be left unread.
        if (const std::size_t rarities = file["upgrades"].size(); rarities != content.upgrades.size())
            file["upgrades"].fail(fmt::format("holds {} rarities, and needs {}", rarities, content.upgrades.size()));
        content.upgrades = file["upgrades"].get<std::array<UpgradeCosts, 5>>();
        const Part cues = file["cues"];
        content.cues = cues.listWithIds<Cue>();
        for (std::size_t index = 0; index < content.cues.size(); ++index)
            content.cues[index].isDefault = cues[index].value("default", false);
    });
    readFile(folder, "cases.json", [&](const Part& file) {
        requireReadableNumbers("cases.json", file, {rewardAmounts, caseTimes, caseBytes});
        content.freeCaseInterval = file["freeCaseInterval"].get<Millis>();
        content.cases = file["cases"].listWithIds<CueCase>();
    });
    readFile(folder, "shop.json", [&](const Part& file) {
        requireReadableNumbers("shop.json", file, {offerAmounts, offerWide, offerBytes});
        for (const auto& [key, list] : {std::pair{"shopOffers", &content.shop.shopOffers},
                                        std::pair{"promotionOffers", &content.shop.promotionOffers}}) {
            const Part offers = file[key];
            offers.requireIds();
            for (std::size_t index = 0; index < offers.size(); ++index) {
                // Without a cost it would be given away.
                offers[index]["cost"];
                list->push_back(readOffer(offers[index]));
            }
        }
    });
    readFile(folder, "league.json", [&](const Part& file) {
        requireReadableNumbers("league.json", file, {rewardAmounts, leagueWide});
        LeagueRules& league = content.league;
        league.firstCycleStart = file["firstCycleStart"].get<Millis>();
        league.cycleLength = file["cycleLength"].get<Millis>();
        league.bracketSize = file["bracketSize"].get<int>();
        league.promoted = file["promoted"].get<int>();
        league.demoted = file["demoted"].get<int>();
        if (const std::size_t places = file["podium"].size(); places != league.podium.size())
            file["podium"].fail(fmt::format("holds {} places, and needs {}", places, league.podium.size()));
        league.podium = file["podium"].get<std::array<Prize, 3>>();
        const Part divisions = file["divisions"];
        league.divisions = divisions.listWithIds<Division>();
        for (std::size_t index = 0; index < league.divisions.size(); ++index)
            requireNoCue("league.json", fmt::format("the prize of division {}", league.divisions[index].id),
                         divisions[index].value("prize", json::object()), "a league prize");
        for (std::size_t place = 0; place < league.podium.size(); ++place)
            requireNoCue("league.json", fmt::format("the prize of podium place {}", place + 1),
                         file["podium"][place].value(), "a league prize");
    });
    readFile(folder, "daily.json", [&](const Part& file) {
        requireReadableNumbers("daily.json", file, {rewardAmounts, dailyTimes});
        content.daily.interval = file["interval"].get<Millis>();
        content.daily.rewards = file["rewards"].list<DailyReward>();
    });
    readFile(folder, "levels.json", [&](const Part& file) {
        requireReadableNumbers("levels.json", file, {rewardAmounts});
        const Part bands = file["bands"];
        content.levels.bands = bands.list<LevelBand>();
        for (std::size_t index = 0; index < content.levels.bands.size(); ++index)
            requireNoCue("levels.json", fmt::format("the band from level {}", content.levels.bands[index].from),
                         bands[index].value(), "a band of level rewards");
    });
    readFile(folder, "rivals.json", [&](const Part& file) {
        requireReadableNumbers("rivals.json", file, {});
        content.rivals.avatars = file["avatars"].get<int>();
        content.rivals.names = file["names"].list<std::string>();
        content.rivals.styles = file["styles"].list<std::string>();
    });
    readFile(folder, "accounts.json", [&](const Part& file) {
        requireReadableNumbers("accounts.json", file["tutorialReward"], {rewardAmounts});
        requireReadableNumbers("accounts.json", file["presets"], {presetAmounts, accountWide});
        content.tutorialReward = file["tutorialReward"].get<TutorialReward>();
        file["presets"].forEachMember(
            [&](const std::string& name, const Part& preset) { content.presets[name] = preset.get<Account>(); });
    });
    checkAmounts(content);
    requireDistinctIds("rooms.json", "room", content.rooms);
    requireDistinctIds("cues.json", "cue", content.cues);
    requireDistinctIds("cases.json", "case", content.cases);
    checkLeague(content);
    checkRooms(content);
    checkCues(content);
    checkDefaultCue(content);
    checkShop(content);
    checkDaily(content);
    checkLevels(content);
    checkRivals(content);
    checkPresets(content);
    if (content.freeCaseInterval < 0 || content.freeCaseInterval > year)
        refuse("cases.json", "/freeCaseInterval",
               fmt::format("is {} ms, and needs to be 0 to a year", content.freeCaseInterval));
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
