/*
 * Takes values that isPlayable accepts, spoils one field at a time and expects a refusal. The
 * table comes from the real rules code, racked and started for two players, while the shot and the
 * drag event are written out by hand. Each test first checks that the untouched value passes, so a
 * later refusal can be put down to the spoilt field alone.
 */
#include "game/match/inbox/MessageChecks.h"
#include "simulation/rules/RulesFactory.h"
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/Table.h"
#include "simulation/table/racks/BallProperties8Ball.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace quorvel {
namespace {

using namespace pool::logic;

// NaN compares false with every number, so a range check written as "below the minimum or above
// the maximum" would let it through. That is why it gets cases of its own beside the infinities.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TableUpdate rackedEightBall() {
    Table table(std::make_shared<EightByFourTableProperty>(), std::make_shared<BallProperties8Ball>());
    const auto rules = makeRules(Rules_i::nRULES_EIGHT_BALL, table);
    rules->rackBalls();
    rules->newGame(2);
    return rules->getTableUpdate();
}

TEST(MessageChecks, ATableThatNoGameCouldHaveIsRefused) {
    const TableUpdate rack = rackedEightBall();
    // An ASSERT, because if the rack itself were refused, every EXPECT_FALSE below would pass
    // without testing its spoiler.
    ASSERT_TRUE(isPlayable(rack));

    const std::vector<std::pair<std::string_view, std::function<void(TableUpdate&)>>> spoilers{
        {"a position that is not a number", [](TableUpdate& t) { t.m_acBallUpdates[3].m_nX = notANumber; }},
        {"an infinite position", [](TableUpdate& t) { t.m_acBallUpdates[0].m_nY = -infinity; }},
        {"a position far off the table", [](TableUpdate& t) { t.m_acBallUpdates[5].m_nX = 1e9; }},
        {"a ball state that does not exist", [](TableUpdate& t) { t.m_acBallUpdates[2].m_nState = 99; }},
        {"a third player in turn", [](TableUpdate& t) { t.m_nPlayerInTurn = 2; }},
        {"a negative player in turn", [](TableUpdate& t) { t.m_nPlayerInTurn = -1; }},
        {"a ball too few", [](TableUpdate& t) { t.m_acBallUpdates.pop_back(); }},
        {"a ball too many", [](TableUpdate& t) { t.m_acBallUpdates.push_back(t.m_acBallUpdates.back()); }},
        {"nine-ball rules for sixteen balls", [](TableUpdate& t) { t.m_nRuleSetID = Rules_i::nRULES_NINE_BALL; }},
        {"rules that are not played here", [](TableUpdate& t) { t.m_nRuleSetID = 7; }},
        {"eight-ball without the players' groups", [](TableUpdate& t) { t.m_anRuleSetSpecificStates.clear(); }},
    };
    for (const auto& [what, spoil] : spoilers) {
        // A fresh copy each round keeps the spoilers apart; on a shared table the NaN of the first
        // would hide whether the later ones are noticed.
        TableUpdate table = rack;
        spoil(table);
        EXPECT_FALSE(isPlayable(table)) << what;
    }
}

TEST(MessageChecks, AShotIsPlayedOnlyWithFiniteValuesAndAPowerInRange) {
    // The power of 1000 sits exactly on the upper limit and must pass, while 1000.5 in the list
    // below must not.
    const ShotRecord shot{.cueBallX = -57, .cueBallY = 3, .angle = 0.2, .actualPower = 1000, .actualEnglishY = 0.4};
    EXPECT_TRUE(isPlayable(shot));

    const std::vector<std::pair<std::string_view, std::function<void(ShotRecord&)>>> spoilers{
        {"a power below nothing", [](ShotRecord& s) { s.actualPower = -0.5; }},
        {"a power above the strongest cue's", [](ShotRecord& s) { s.actualPower = 1000.5; }},
        {"a power that is not a number", [](ShotRecord& s) { s.actualPower = notANumber; }},
        {"an angle that is not a number", [](ShotRecord& s) { s.angle = notANumber; }},
        {"an infinite cue ball", [](ShotRecord& s) { s.cueBallX = infinity; }},
        {"spin that is not a number", [](ShotRecord& s) { s.actualEnglishX = notANumber; }},
    };
    for (const auto& [what, spoil] : spoilers) {
        ShotRecord spoilt = shot;
        spoil(spoilt);
        EXPECT_FALSE(isPlayable(spoilt)) << what;
    }

    AimEvent drag{.m_nAimEventType = AimEvent::nAIM_EVENT_TYPE_DRAG, .m_vStartDouble1 = 10, .m_vStopDouble1 = 20};
    EXPECT_TRUE(isPlayable(MSGPackedAimEvent{.m_cAimEvent3 = drag}));
    // The event is valid until its second stop value turns NaN, so that field is checked as well
    // as the two set above.
    drag.m_vStopDouble2 = notANumber;
    EXPECT_FALSE(isPlayable(MSGPackedAimEvent{.m_cAimEvent3 = drag}));
}

} // namespace
} // namespace quorvel
