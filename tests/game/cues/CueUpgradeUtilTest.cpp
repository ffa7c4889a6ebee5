/*
 * Checks the prices of a level-up: the built-in tables, their sums, and their replacement by
 * tables from the server. All tests read the one shared CueUpgradeUtil, and a reply fed to a
 * TestLounge changes it in place.
 */
#include "game/model/cues/CueUpgradeUtil.h"

#include "engine/app/Application.h"
#include "engine/scene/Template.h"
#include "game/support/TestLounge.h"
#include "platform/LaunchOptions.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

namespace quorvel {
namespace {

TEST(CueUpgradeCosts, DefaultsEndAtEachTiersTopLevel) {
    const CueUpgradeUtil& costs = CueUpgradeUtil::getCueUpgradeUtil();
    constexpr int none = CueUpgradeUtil::unreachable;
    // Each row is level, tier, gold, cards. Tiers 1 to 5 end at levels 5, 10, 15, 20 and 25, so 6
    // in tier 1 is out of reach, as is level 1, where a cue starts. A gold price of 0 is a real
    // price, distinct from none.
    constexpr std::array<int, 4> rows[] = {
        {2, 1, 1000, 10},    {5, 2, 8000, 20},   {10, 2, 0, 40},     {15, 3, 72000, 45}, {20, 4, 0, 40},
        {25, 5, 640000, 25}, {6, 1, none, none}, {1, 1, none, none}, {2, 0, none, none}, {2, 6, none, none}};
    for (const auto& [level, tier, gold, cards] : rows) {
        EXPECT_EQ(costs.getGoldCostToUpgradeTo(level, tier), gold) << level << " of tier " << tier;
        EXPECT_EQ(costs.getCardCostToUpgradeTo(level, tier), cards) << level << " of tier " << tier;
    }
    EXPECT_EQ(costs.getAccumulatedGoldCost(1, 3), 0);
    EXPECT_EQ(costs.getAccumulatedGoldCost(5, 1), 7000);
    EXPECT_EQ(costs.getAccumulatedCardCost(25, 5), 325);
    EXPECT_EQ(costs.getAccumulatedCardCost(0, 5), none);
}

TEST(CueUpgradeCosts, TheLoungesTablesAreTakenWholeOrNotAtAll) {
    TestLounge lounge;
    const CueUpgradeUtil& costs = CueUpgradeUtil::getCueUpgradeUtil();
    // The card costs are bytes, and 200 would turn negative if read as signed.
    const auto tier = [](std::size_t levels) {
        return UpgradeCostsRecord{std::vector<int>(levels, 7), Bytes(levels, 200)};
    };

    // A tier needs one entry for each level above the first, so 24 for tier 5. With 23 the whole
    // reply is refused, and tier 1 keeps 1000 although its own table fits.
    lounge.receive(reply::CueUpgradeTables({tier(4), tier(9), tier(14), tier(19), tier(23)}));
    EXPECT_EQ(costs.getGoldCostToUpgradeTo(2, 1), 1000);
    lounge.receive(reply::CueUpgradeTables({tier(4), tier(9), tier(14), tier(19), tier(24)}));
    EXPECT_EQ(costs.getGoldCostToUpgradeTo(2, 1), 7);
    // Level 1 counts as one card, then two steps follow: 1 + 200 + 200 = 401.
    EXPECT_EQ(costs.getAccumulatedCardCost(3, 5), 401);
}

// The lounge sends the tables right after the login, before any screen has asked for a price.
TEST(CueUpgradeCosts, TheTablesOfTheLoginAreHeardBeforeAnyPriceIsAsked) {
    LaunchOptions options;
    options.setConfig({{"offline", true}});
    setLaunchOptions(options);
    TestLounge lounge;
    Template::fromText("Boot", R"(Node { Script { type: "MainBootstrapperView" } })").instantiate();
    Application::step();

    const auto tier = [](std::size_t levels) {
        return UpgradeCostsRecord{std::vector<int>(levels, 7), Bytes(levels, 3)};
    };
    // No price has been read so far. If the tables were first listened for on such a read, this
    // reply would be lost and the price would still be 1000.
    lounge.receive(reply::CueUpgradeTables({tier(4), tier(9), tier(14), tier(19), tier(24)}));
    EXPECT_EQ(CueUpgradeUtil::getCueUpgradeUtil().getGoldCostToUpgradeTo(2, 1), 7);
    EXPECT_EQ(CueUpgradeUtil::getCueUpgradeUtil().getCardCostToUpgradeTo(25, 5), 3);
}

} // namespace
} // namespace quorvel
