#include "game/match/computer/BotTurn.h"
#include "base/Clock.h"
#include "simulation/bot/PoolBot.h"
#include "simulation/math/FastMath.h"
#include "simulation/rules/EightBallRules.h"
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/Table.h"
#include "simulation/table/racks/BallProperties8Ball.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace quorvel {
namespace {

using namespace pool::logic;
using tindral::Clock;

/// The cue ball at the centre and two solids, the player to shoot at the solids: with the ball in hand the computer
/// moves the cue ball to where it sees both.
struct Game {
    explicit Game(bool ballInHand) {
        pool::fixedpoint::FastMath::seedRandom(1);
        table.getBalls().at(0).spot(0, 0);
        table.getBalls().at(1).spot(-80, -35);
        table.getBalls().at(2).spot(-60, -25);
        rules.newGame(2);
        TableUpdate position = rules.getTableUpdate();
        position.m_nTableState = EightBallRules::nSTATE_TABLE_CLOSED;
        position.m_bBallInHand = ballInHand;
        position.m_anRuleSetSpecificStates = {EightBallRules::nBALLS_SOLIDS, EightBallRules::nBALLS_STRIPED};
        rules.updateBallsFromServer(position);
    }

    Vector2 cueBall() { return table.getBalls().at(0).getPosition(); }

    /// Radians from the cue ball to a ball, as a shot's angle.
    float angleTo(std::size_t number) {
        const Vector2 to = table.getBalls().at(number).getPosition() - cueBall();
        return std::atan2(static_cast<float>(to.m_nY), static_cast<float>(to.m_nX));
    }

    Table table{std::make_shared<EightByFourTableProperty>(), std::make_shared<BallProperties8Ball>()};
    EightBallRules rules{table};
};

/// Where the search on the caller's thread puts the cue ball of the same game.
Vector2 spotOfSearch(bool ballInHand) {
    Game game(ballInHand);
    PoolBot bot;
    bot.StartSimulation(game.rules.getTableUpdate(), game.table, game.rules, {}, 0.5F, 0.5F, 0.5F, 10, nullptr);
    return game.cueBall();
}

float turnsApart(float a, float b) {
    const float full = 2 * std::numbers::pi_v<float>;
    return std::abs(std::remainder(a - b, full));
}

TEST(BotTurn, TheCueBallStandsWhereItIsPlayedFromBeforeTheCueLinesUp) {
    constexpr float oneDegree = std::numbers::pi_v<float> / 180;
    for (const bool ballInHand : {true, false}) {
        SCOPED_TRACE(ballInHand ? "ball in hand" : "cue ball where it lies");
        const Vector2 spot = spotOfSearch(ballInHand);
        EXPECT_EQ(spot == Vector2(0, 0), !ballInHand);

        Clock::useSteppedTime(0);
        Game game(ballInHand);
        const double start = Clock::time();
        BotTurn turn(game.rules, 10);
        // The first frames, while the search chooses its spot on its own thread, take no game time here.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!turn.isLiningUp() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
            EXPECT_FALSE(turn.process());
        }
        ASSERT_TRUE(turn.isLiningUp());
        EXPECT_EQ(game.cueBall(), spot);

        // Into the shortest pause, the cue has turned onto a solid, seen from where the cue ball now stands.
        while (Clock::time() < start + 1.3) {
            Clock::advance(Clock::frameSeconds);
            EXPECT_FALSE(turn.process());
        }
        EXPECT_EQ(game.cueBall(), spot);
        EXPECT_LE(std::min(turnsApart(turn.cueAngle(), game.angleTo(1)), turnsApart(turn.cueAngle(), game.angleTo(2))),
                  1.01F * oneDegree);
    }
}

} // namespace
} // namespace quorvel
