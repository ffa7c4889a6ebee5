/*
 * Builds the whole content from the JSON files of one folder, or throws. Each file passes through
 * readFile, which hands the parsed value to a lambda as a Part, so that a failure can name the
 * file and the entry. Each lambda has its numbers checked before it converts them, requires ids
 * where a missing one would go unnoticed, and sets by hand the fields that the generated readers
 * leave out. The checks of the complete content come last, and it is returned only when they have
 * all passed.
 */
#include "standin/model/Content.h"

#include "standin/model/ContentRules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace standin {

// The readers WITH_DEFAULT take a missing field from a default-constructed struct, so a gate
// without a level gets -1; the others throw on a missing field. Either kind ignores keys it does
// not list. A field left out here, such as the opens and closes of Room or the isDefault of Cue,
// keeps its default until load sets it.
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

using namespace reading;

// The id alone is required here; every other field has a fallback. An offer that names no
// divisions spans 1 to 11, and one without a case gets -1 rather than 0.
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

/// The reader refuses a file that is not a regular one, nests too deep or gives a key twice, each in one line.
void readFile(const std::filesystem::path& folder, std::string_view name, auto read) {
    // Part holds pointers to the path and the value, not copies. Both live until read returns, so
    // the callback may keep what it converts but no Part.
    const std::filesystem::path file = folder / name;
    const json value = readJsonFile(file, contentFileBound);
    read(Part(file, value));
}

} // namespace

// The checks wait until every file is read, as an id in one file can refer to an entry of another.
// The content is built in a local, so a throw at any point leaves the caller with nothing
// half-filled.
Content Content::load(const std::filesystem::path& folder) {
    Content content;
    readFile(folder, "rooms.json", [&](const Part& file) {
        // This comes before any conversion, because the library turns one number type into another
        // with a plain cast and reports no overflow.
        requireReadableNumbers("rooms.json", file, {wagerAmounts, roomTimes, {}, fraction});
        const Part rooms = file["rooms"];
        // Without this, the reader of Room would give an entry without an id the default 0.
        rooms.requireIds();
        // A room may leave out its rewards, and looking up a missing key throws, hence the
        // question first.
        for (std::size_t index = 0; index < rooms.size(); ++index)
            if (rooms[index].has("rewards"))
                rooms[index]["rewards"].requireIds();
        content.rooms = rooms.list<Room>();
        const Millis opens = file["opens"].get<Millis>();
        const Millis closes = file["closes"].get<Millis>();
        // The file gives one opening and one closing time for all its rooms, so they are copied
        // into each.
        for (Room& room : content.rooms) {
            room.opens = opens;
            room.closes = closes;
        }
        const Part seasons = file["seasons"];
        // The calendar's room must have a list of rewards, even an empty one, whereas a theme may
        // do without.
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
        // These fields are single bytes: a power of 300 would be cast to 44 (300 - 256).
        requireReadableNumbers("cues.json", file["cues"], {{}, {}, cueBytes});
        content.cueRanges = file["ranges"].get<CueRanges>();
        // A rarity past the fifth would be left unread.
        if (const std::size_t rarities = file["upgrades"].size(); rarities != content.upgrades.size())
            file["upgrades"].fail(fmt::format("holds {} rarities, and needs {}", rarities, content.upgrades.size()));
        content.upgrades = file["upgrades"].get<std::array<UpgradeCosts, 5>>();
        const Part cues = file["cues"];
        content.cues = cues.listWithIds<Cue>();
        // The list keeps the order of the file, so the same index means the same cue in both. The
        // flag is read apart because the reader of Cue does not know it; a cue without it is not
        // the default one.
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
        // Both keys must be there, even with an empty list. The pairs hold pointers, so the one
        // loop fills the two lists in place.
        for (const auto& [key, list] : {std::pair{"shopOffers", &content.shop.shopOffers},
                                        std::pair{"promotionOffers", &content.shop.promotionOffers}}) {
            const Part offers = file[key];
            offers.requireIds();
            // The bare lookup of the cost is made for its exception alone; readOffer would fall
            // back to 0.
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
        // The reader of a fixed array takes the entries it has room for and ignores the rest, so a
        // fourth place would vanish without an error.
        if (const std::size_t places = file["podium"].size(); places != league.podium.size())
            file["podium"].fail(fmt::format("holds {} places, and needs {}", places, league.podium.size()));
        league.podium = file["podium"].get<std::array<Prize, 3>>();
        const Part divisions = file["divisions"];
        league.divisions = divisions.listWithIds<Division>();
        // The check gets the raw JSON, since Prize has no field for a cue and its reader would
        // drop one unnoticed. A division without a prize passes an empty object.
        for (std::size_t index = 0; index < league.divisions.size(); ++index)
            requireNoCue("league.json", fmt::format("the prize of division {}", league.divisions[index].id),
                         divisions[index].value("prize", json::object()), "a league prize");
        // Places are counted from 1 in the message: index 0 is podium place 1.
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
        // As with the prizes, a cue in a band could no longer be seen once it is a LevelBand.
        for (std::size_t index = 0; index < content.levels.bands.size(); ++index)
            requireNoCue("levels.json", fmt::format("the band from level {}", content.levels.bands[index].from),
                         bands[index].value(), "a band of level rewards");
    });
    readFile(folder, "rivals.json", [&](const Part& file) {
        requireReadableNumbers("rivals.json", file, {});
        content.rivals.avatars = file["avatars"].get<int>();
        // Reading entry by entry lets an error point at the one name that is not a string.
        content.rivals.names = file["names"].list<std::string>();
        content.rivals.styles = file["styles"].list<std::string>();
    });
    readFile(folder, "accounts.json", [&](const Part& file) {
        requireReadableNumbers("accounts.json", file["tutorialReward"], {rewardAmounts});
        requireReadableNumbers("accounts.json", file["presets"], {presetAmounts, accountWide});
        content.tutorialReward = file["tutorialReward"].get<TutorialReward>();
        // Presets are an object rather than a list: the key of each member becomes the name it is
        // stored under.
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
    // Both ends are allowed: 0 and exactly a year pass, -1 does not.
    if (content.freeCaseInterval < 0 || content.freeCaseInterval > year)
        refuse("cases.json", "/freeCaseInterval",
               fmt::format("is {} ms, and needs to be 0 to a year", content.freeCaseInterval));
    return content;
}

} // namespace standin
