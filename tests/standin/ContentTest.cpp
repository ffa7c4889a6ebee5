#include "TestClient.h"

#include "standin/model/Content.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <functional>

namespace standin {
namespace {

using testing::AllOf;
using testing::AllOfArray;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// The content that the stand-in starts with, copied so that a test can spoil one number of it.
class ContentCopy {
public:
    ContentCopy() {
        std::filesystem::copy(shippedContent(), m_folder.path(), std::filesystem::copy_options::recursive);
    }

    /// Adds the field where the object has none.
    void set(const std::string& file, const std::string& pointer, const nlohmann::json& value) const {
        nlohmann::json content = nlohmann::json::parse(m_folder.read(file));
        content[nlohmann::json::json_pointer(pointer)] = value;
        m_folder.write(file, content.dump(2));
    }

    void remove(const std::string& file, const std::string& pointer) const {
        nlohmann::json content = nlohmann::json::parse(m_folder.read(file));
        const nlohmann::json::json_pointer at(pointer);
        nlohmann::json& parent = content.at(at.parent_pointer());
        if (parent.is_array())
            parent.erase(std::stoul(at.back()));
        else
            parent.erase(at.back());
        m_folder.write(file, content.dump(2));
    }

    /// Puts `text` where the file's first brace is: a first member that the library could not write itself.
    void prepend(const std::string& file, const std::string& text) const {
        std::string content = m_folder.read(file);
        content.insert(content.find('{') + 1, text);
        m_folder.write(file, content);
    }

    std::int64_t get(const std::string& file, const std::string& pointer) const {
        return nlohmann::json::parse(m_folder.read(file)).at(nlohmann::json::json_pointer(pointer)).get<std::int64_t>();
    }

    const std::filesystem::path& path() const { return m_folder.path(); }

private:
    tindral::TemporaryFolder m_folder;
};

struct Spoiled {
    std::string file;
    std::string pointer;
    std::int64_t value;
    /// With {} for the id of the first case.
    std::string line;
};

TEST(Content, AnAmountThatNoRealCaseOrRewardHoldsIsRefusedAtTheStartInOneLine) {
    const std::vector<Spoiled> table{
        {"cases.json", "/cases/0/cards/0/amount", INT32_MAX,
         "The content is wrong: a card slot of case {} in cases.json holds 2147483647 cards, and may hold 1 to 1000"},
        {"cases.json", "/cases/0/cards/0/amount", 0,
         "The content is wrong: a card slot of case {} in cases.json holds 0 cards, and may hold 1 to 1000"},
        {"cases.json", "/cases/0/gold", INT32_MAX,
         "The content is wrong: case {} in cases.json holds 2147483647 gold, and may hold 0 to 10000000"},
        {"cases.json", "/cases/0/gems", -1,
         "The content is wrong: case {} in cases.json holds -1 gems, and may hold 0 to 100000"},
        {"daily.json", "/rewards/0/amount", 1001,
         "The content is wrong: day 1 in daily.json holds 1001 cards, and may hold 1 to 1000"},
        {"levels.json", "/bands/1/gold", 10'000'001,
         "The content is wrong: the band from level 5 in levels.json holds 10000001 gold, and may hold 0 to 10000000"},
        {"league.json", "/divisions/2/prize/gems", 100'001,
         "The content is wrong: the prize of division 3 in league.json holds 100001 gems, and may hold 0 to 100000"},
        {"league.json", "/podium/0/gems", INT32_MAX,
         "The content is wrong: the prize of podium place 1 in league.json holds 2147483647 gems, and may hold 0 to "
         "100000"},
        {"accounts.json", "/tutorialReward/cards", INT32_MAX,
         "The content is wrong: the tutorial reward in accounts.json holds 2147483647 cards, and may hold 1 to 1000"},
        // Numbers that a field cannot hold, which would be read as small ones.
        {"cases.json", "/cases/0/cards/0/amount", 4'294'967'297,
         "The content is wrong: /cases/0/cards/0/amount in cases.json holds 4294967297 cards, and may hold 1 to 1000"},
        {"cases.json", "/cases/0/gold", 4'294'967'796,
         "The content is wrong: /cases/0/gold in cases.json holds 4294967796 gold, and may hold 0 to 10000000"},
        {"league.json", "/podium/0/gems", -4'294'967'196,
         "The content is wrong: /podium/0/gems in league.json holds -4294967196 gems, and may hold 0 to 100000"},
        // A pot is twice the stake with the house's share.
        {"rooms.json", "/rooms/0/wagers/0/housePrize", INT32_MAX,
         "The content is wrong: wager 1 of room 4 in rooms.json holds 2147483647 gold, and may hold 0 to 10000000"},
        {"rooms.json", "/rooms/0/wagers/0/housePrize", 4'294'967'396,
         "The content is wrong: /rooms/0/wagers/0/housePrize in rooms.json holds 4294967396 gold, and may hold 0 to "
         "10000000"},
    };
    for (const Spoiled& spoiled : table) {
        const ContentCopy content;
        ASSERT_NO_THROW(Content::load(content.path()));
        content.set(spoiled.file, spoiled.pointer, spoiled.value);
        const std::string line = fmt::format(fmt::runtime(spoiled.line), content.get("cases.json", "/cases/0/id"));
        EXPECT_THAT([&] { StandIn refused({.contentDir = content.path()}); }, ThrowsMessage<std::runtime_error>(line))
            << spoiled.file << spoiled.pointer;
    }
}

TEST(Content, ASeasonCalendarThatCannotHoldIsRefusedAtTheStartInOneLine) {
    const std::string need = "The content is wrong: the seasons in rooms.json need ";
    const std::string period = need + "a first start from 1970 to 3000 and a length of an hour to a year";
    const std::string ids = need + "a first room id above 100 and every room's, and below a billion";
    const std::vector<Spoiled> table{
        {"rooms.json", "/seasons/length", 0, period},
        {"rooms.json", "/seasons/length", INT64_MAX, period},
        {"rooms.json", "/seasons/firstStart", -1, period},
        {"rooms.json", "/seasons/firstStart", INT64_MAX - 1, period},
        {"rooms.json", "/seasons/themes/1/hint", 0, need + "themes, each with a hint above 0"},
        {"rooms.json", "/seasons/firstRoomId", 10, ids},
        {"rooms.json", "/seasons/firstRoomId", 100, ids},
        {"rooms.json", "/seasons/firstRoomId", INT64_MAX, ids},
        {"rooms.json", "/seasons/room/rewards/0/duration", 0,
         "The content is wrong: reward 111 in rooms.json needs a duration and a case"},
    };
    for (const Spoiled& spoiled : table) {
        const ContentCopy content;
        content.set(spoiled.file, spoiled.pointer, spoiled.value);
        EXPECT_THAT([&] { StandIn refused({.contentDir = content.path()}); },
                    ThrowsMessage<std::runtime_error>(spoiled.line))
            << spoiled.pointer << " " << spoiled.value;
    }
}

struct Named {
    std::string file;
    std::string pointer;
    nlohmann::json value;
    std::string line;
};

TEST(Content, ARewardOfTheDefaultCueIsRefusedAtTheStartInOneLine) {
    const ContentCopy shipped;
    ASSERT_EQ(shipped.get("cues.json", "/cues/18/id"), defaultCue);
    const std::vector<Named> table{
        {"daily.json", "/rewards/0/cue", defaultCue,
         "The content is wrong: day 1 in daily.json names cue 301, the default cue, which has no use for cards"},
        {"cases.json", "/cases/3/cards/1/cue", defaultCue,
         "The content is wrong: a card slot of case 31 in cases.json names cue 301, the default cue, which has no use "
         "for cards"},
        {"accounts.json", "/tutorialReward/cue", defaultCue,
         "The content is wrong: the tutorial reward in accounts.json names cue 301, the default cue, which has no use "
         "for cards"},
        // These have no field for cards, so the cue would be read as nothing.
        {"league.json", "/divisions/2/prize/cue", defaultCue,
         "The content is wrong: the prize of division 3 in league.json names cue 301, and a league prize pays no "
         "cards"},
        {"league.json", "/podium/1/cue", defaultCue,
         "The content is wrong: the prize of podium place 2 in league.json names cue 301, and a league prize pays no "
         "cards"},
        {"levels.json", "/bands/1/cue", defaultCue,
         "The content is wrong: the band from level 5 in levels.json names cue 301, and a band of level rewards pays "
         "no cards"},
        // The stand-in knows the default cue from its content alone.
        {"cues.json", "/cues/18/default", false,
         "The content is wrong: cues.json marks 0 cues as the default, and must mark one"},
        {"cues.json", "/cues/0/default", true,
         "The content is wrong: cues.json marks 2 cues as the default, and must mark one"},
    };
    for (const Named& named : table) {
        const ContentCopy content;
        content.set(named.file, named.pointer, named.value);
        EXPECT_THAT([&] { StandIn refused({.contentDir = content.path()}); },
                    ThrowsMessage<std::runtime_error>(named.line))
            << named.file << named.pointer;
    }
}

struct Sum {
    std::int64_t held;
    std::int64_t change;
    std::int64_t after;
};

TEST(Account, BalancesStopAtTheEndsOfTheirRangeAndSayWhatTheyTook) {
    for (const Currency currency : {Currency::Gold, Currency::Gems}) {
        for (const auto [held, change, after] : {Sum{INT64_MAX - 5, 10, INT64_MAX}, Sum{INT64_MIN + 3, -10, INT64_MIN},
                                                 Sum{100, -300, -200}, Sum{INT64_MAX, INT64_MIN, -1}}) {
            Account account;
            account.balance(currency) = held;
            EXPECT_EQ(account.add(currency, change), after - held) << held << " + " << change;
            EXPECT_EQ(account.balance(currency), after);
        }
    }
}

TEST(Account, CardsStopAtTheEndOfTheirRangeAndSayHowManyWereAdded) {
    Account account;
    EXPECT_EQ(account.addCards(7, INT32_MAX - 3), INT32_MAX - 3);
    EXPECT_EQ(account.addCards(7, 10), 3);
    EXPECT_EQ(account.addCards(7, 10), 0);
    EXPECT_EQ(account.addCards(8, 10), 10);
    ASSERT_EQ(account.cues.size(), 2U);
    EXPECT_EQ(account.cues.at(0).cards, INT32_MAX);
    EXPECT_EQ(account.cues.at(1).cards, 10);
}

class Sums : public StandInTest {};

TEST_F(Sums, CardsGivenPastTheirRangeStopThereAndTheBooksStillBalance) {
    ann.logIn();
    for (int time = 0; time < 3; ++time)
        servers.command("give cards 1 1000000000");
    EXPECT_EQ(servers.command("books"), "balanced");
    ann.logIn();
    EXPECT_THAT(ann.one(reply::CueCardInventory), Contains(CueCardsRecord{1, INT32_MAX}));
}

TEST(Content, AnIdGivenTwiceIsRefusedAtTheStartInOneLine) {
    const std::vector<Named> table{
        {"cases.json", "/cases/1/id", 905, "The content is wrong: cases.json holds case 905 more than once"},
        {"cues.json", "/cues/1/id", 1, "The content is wrong: cues.json holds cue 1 more than once"},
        {"rooms.json", "/rooms/1/id", 4, "The content is wrong: rooms.json holds room 4 more than once"},
    };
    for (const Named& named : table) {
        const ContentCopy content;
        ASSERT_NO_THROW(Content::load(content.path()));
        content.set(named.file, named.pointer, named.value);
        EXPECT_THAT([&] { StandIn refused({.contentDir = content.path()}); },
                    ThrowsMessage<std::runtime_error>(named.line))
            << named.file << named.pointer;
    }
}

struct Broken {
    std::function<void(const ContentCopy&)> spoil;
    /// The file, the entry and why, each a part of the one line that refuses it.
    std::vector<std::string> says;
};

std::function<void(const ContentCopy&)> set(std::string file, std::string pointer, nlohmann::json value) {
    return [=](const ContentCopy& content) { content.set(file, pointer, value); };
}

std::function<void(const ContentCopy&)> remove(std::string file, std::string pointer) {
    return [=](const ContentCopy& content) { content.remove(file, pointer); };
}

std::function<void(const ContentCopy&)> prepend(std::string file, std::string text) {
    return [=](const ContentCopy& content) { content.prepend(file, text); };
}

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Content, WhatWouldFailAPlayerLaterOrGiveThingsAwayIsRefusedAtTheStartInOneLineNamingTheFileAndTheEntry) {
    const std::string deep = R"("deep": )" + nested(100'000) + ",";
    const std::vector<Broken> table{
        // Counts that are divided, indexed or formatted.
        {set("league.json", "/cycleLength", 0), {"league.json", "/cycleLength", "is 0 ms", "an hour to a year"}},
        {set("rivals.json", "/names", nlohmann::json::array()), {"rivals.json", "/names", "is empty"}},
        {set("league.json", "/divisions", nlohmann::json::array()), {"league.json", "/divisions", "is empty"}},
        {set("rivals.json", "/styles/7", "{} {}"), {"rivals.json", "/styles/7", R"("{} {}")", "one {} where the name"}},
        {set("rivals.json", "/styles/0", "{{}}"), {"rivals.json", "/styles/0", "one {} where the name"}},
        {set("rivals.json", "/styles/0", "{:>999999999}"), {"rivals.json", "/styles/0", "one {} where the name"}},
        {set("rivals.json", "/styles/0", "{name}"), {"rivals.json", "/styles/0", "one {} where the name"}},
        {set("rivals.json", "/avatars", 0), {"rivals.json", "/avatars", "at least 1"}},
        {set("league.json", "/divisions/10/bestRivalScore", 0),
         {"division 11 in league.json", "a bestRivalScore, as the highest division is bracketed"}},
        {set("league.json", "/divisions/0/bestRivalScore", 1000), {"division 1 in league.json", "no bestRivalScore"}},
        {set("rooms.json", "/rooms/3/division", 12), {"room 6 in rooms.json", "a division that league.json holds"}},
        {set("rooms.json", "/seasons/room/division", -5), {"room 1001 in rooms.json", "a division"}},
        // Deep content.
        {prepend("cases.json", deep), {"cases.json", "/deep/0/0/0", "nests deeper than 64 levels"}},
        {prepend("rooms.json", deep), {"rooms.json", "/deep/0/0/0", "nests deeper than 64 levels"}},
        {prepend("levels.json", deep), {"levels.json", "/deep/0/0/0", "nests deeper than 64 levels"}},
        // Content that gives things away.
        {set("shop.json", "/shopOffers/0/gold", -5), {"offer 1001 in shop.json", "holds -5 gold"}},
        {set("shop.json", "/promotionOffers/3/gems", -1), {"offer 2003 in shop.json", "holds -1 gems"}},
        {set("shop.json", "/shopOffers/12/cost", -20), {"offer 10 in shop.json", "costs -20"}},
        {remove("shop.json", "/shopOffers/12/cost"), {"shop.json", "/shopOffers/12", R"(has no "cost")"}},
        {set("accounts.json", "/presets/new/gold", -1), {R"(preset "new" in accounts.json)", "holds -1 gold"}},
        {set("accounts.json", "/presets/veteran/gems", -2500),
         {R"(preset "veteran" in accounts.json)", "holds -2500 gems"}},
        {set("accounts.json", "/presets/collector/cues/2/cards", -2),
         {R"(cue 101 of preset "collector" in accounts.json)", "holds -2 cards"}},
        {set("accounts.json", "/presets/regular/cues/1/id", 999),
         {R"(preset "regular" in accounts.json)", "owns cue 999, which cues.json does not hold"}},
        {set("accounts.json", "/presets/veteran/cues/3/id", 1), {R"(preset "veteran")", "owns cue 1 more than once"}},
        {remove("accounts.json", "/presets/rankup/cues/0"),
         {R"(preset "rankup" in accounts.json)", "does not own cue 301, the default cue"}},
        {set("accounts.json", "/presets/new/cues/1/id", 2),
         {R"(preset "new" in accounts.json)", "does not own cue 301"}},
        {set("accounts.json", "/presets/gated/division", 99),
         {R"(preset "gated" in accounts.json)", "division 99, which league.json does not hold"}},
        {set("accounts.json", "/presets/new/highestDivision", 0), {R"(preset "new")", "division 0"}},
        {set("accounts.json", "/tutorialReward/cue", 999),
         {"the tutorial reward in accounts.json", "names cue 999, which cues.json does not hold"}},
        {set("rooms.json", "/rooms/2/wagers/1/progress", -35),
         {"wager 2 of room 5 in rooms.json", "brings -35 progress"}},
        {set("rooms.json", "/seasons/themes/2/rewards/0/requirement", -100),
         {"reward 117 in rooms.json", "requires -100 progress"}},
        {set("rooms.json", "/rooms/0/rewards/0/requirement", 0), {"reward 41 in rooms.json", "requires 0 progress"}},
        {set("cases.json", "/freeCaseInterval", -1), {"/freeCaseInterval in cases.json", "is -1 ms"}},
        {set("league.json", "/cycleLength", -604800000), {"/cycleLength in league.json", "is -604800000 ms"}},
        {set("league.json", "/promoted", -1), {"/promoted in league.json", "is -1"}},
        {set("league.json", "/demoted", 41), {"/demoted in league.json", "is 41", "less those promoted, 40"}},
        {set("league.json", "/bracketSize", 0), {"/bracketSize in league.json", "is 0"}},
        // Ids given twice.
        {set("shop.json", "/shopOffers/1/id", 1001), {"offer 1001 in shop.json", "more than once in its list"}},
        {set("shop.json", "/promotionOffers/0/id", 1001),
         {"offer 1001 in shop.json", "in the shop and among the promotions as two different offers"}},
        {set("rooms.json", "/rooms/3/rewards/1/id", 61), {"rooms.json holds reward 61 more than once"}},
        {set("rooms.json", "/seasons/themes/1/rewards/0/id", 111), {"rooms.json holds reward 111 more than once"}},
        {prepend("daily.json", R"("interval": 1, )"), {"daily.json", "/interval is given twice"}},
        {prepend("shop.json", R"("shopOffers": [], )"), {"shop.json", "/shopOffers is given twice"}},
        // What cannot be read, named where it is.
        {set("cases.json", "/cases/4/gold", "lots"),
         {"cases.json", "/cases/4/gold cannot be read", "type must be number, but is string"}},
        {set("league.json", "/cycleLength", "a week"),
         {"league.json", "/cycleLength cannot be read", "type must be number, but is string"}},
        {set("accounts.json", "/presets/upsell/gold", "plenty"),
         {"accounts.json", "/presets/upsell/gold cannot be read", "type must be number, but is string"}},
        {set("rooms.json", "/rooms/2/wagers/1/progress", "many"),
         {"rooms.json", "/rooms/2/wagers/1/progress cannot be read", "type must be number, but is string"}},
        {set("levels.json", "/bands/1", nlohmann::json::array({5})),
         {"levels.json", "/bands/1 is array, and needs to be an object"}},
        {set("rooms.json", "/rooms/2/wagers/1", 250),
         {"rooms.json", "/rooms/2/wagers/1 is number, and needs to be an object"}},
        {remove("cases.json", "/cases/3/id"), {"cases.json", "/cases/3", R"(has no "id")"}},
        {remove("rooms.json", "/rooms/4/rewards/2/id"), {"rooms.json", "/rooms/4/rewards/2", R"(has no "id")"}},
        {remove("league.json", "/podium"), {"league.json", R"(the top has no "podium")"}},
        {set("league.json", "/podium/3", {{"gems", 100}}), {"league.json", "/podium holds 4 places, and needs 3"}},
        {remove("cues.json", "/upgrades/4"), {"cues.json", "/upgrades holds 4 rarities, and needs 5"}},
        {set("league.json", "/cycleLength", 1e300),
         {"/cycleLength in league.json", "holds 1e+300", "a whole number of 64 bits"}},
        {set("levels.json", "/bands/2/gems", 2.5), {"/bands/2/gems in levels.json", "holds 2.5 gems"}},
        {set("cues.json", "/cues/0/rarity", 257), {"/cues/0/rarity in cues.json", "holds 257", "from 0 to 255"}},
        {set("league.json", "/bracketSize", 4'294'967'346),
         {"/bracketSize in league.json", "holds 4294967346", "a whole number of 32 bits"}},
        {set("rooms.json", "/rooms/5/rewards/0/boosters/0/factor", 1e30),
         {"/rooms/5/rewards/0/boosters/0/factor in rooms.json", "holds 1e+30"}},
        {[](const ContentCopy& content) {
             std::filesystem::remove(content.path() / "rivals.json");
             std::filesystem::create_directory(content.path() / "rivals.json");
         },
         {"rivals.json", "it is a folder, not a regular file"}},
    };
    for (const Broken& broken : table) {
        const ContentCopy content;
        broken.spoil(content);
        std::vector<testing::Matcher<std::string>> parts;
        for (const std::string& part : broken.says)
            parts.push_back(HasSubstr(part));
        EXPECT_THAT([&] { StandIn refused({.contentDir = content.path()}); },
                    ThrowsMessage<std::runtime_error>(AllOf(AllOfArray(parts), Not(HasSubstr("\n")))))
            << broken.says.front();
    }
}

class OneSeat : public StandInTest {};

TEST_F(OneSeat, ABracketOfOneSeatHoldsThePlayerAloneAtTheRankTheyAreSetTo) {
    const ContentCopy content;
    content.set("league.json", "/bracketSize", 1);
    content.set("league.json", "/promoted", 1);
    content.set("league.json", "/demoted", 0);
    StandIn alone({.contentDir = content.path()});
    TestClient player(alone, "a token");
    player.logIn();
    for (const char* division : {"set division 1", "set division 11"}) {
        alone.command(division);
        EXPECT_EQ(alone.command("set rank 1"), "") << division;
        EXPECT_THAT([&] { alone.command("set rank 2"); }, ThrowsMessage<std::runtime_error>("There is no rank 2"))
            << division;
    }
}

TEST(Content, AStyleOfRivalsNamesTakesTheNameInOnePlaceWithItsOtherBracesDoubled) {
    const ContentCopy content;
    content.set("rivals.json", "/styles", {"{}", "{0}_K", "{{{}}}", "}}{}{{", "Cue {}"});
    const Content read = Content::load(content.path());
    EXPECT_EQ(read.rivals.styles.size(), 5U);
}

} // namespace
} // namespace standin
