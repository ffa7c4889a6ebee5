/*
 * Plays a whole game of the bot against itself, in which the seed fixes the rack, the skill level
 * and the dice of each decision. Control alternates between decide, which searches for a shot and
 * may place the cue ball, and play, which runs that shot slice by slice and lets the rules say
 * whether the game is over. Both work on the one table that the rules also refer to. Construction
 * reseeds a static random source outside the object, so games that must repeat should be played
 * one after another, not interleaved.
 */
#pragma once

#include "simulation/bot/BotSearch.h"
#include "simulation/bot/PoolBot.h"
#include "simulation/bot/SkillPoints.h"
#include "simulation/math/RandomSource.h"
#include "simulation/rules/RulesFactory.h"
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/Table.h"
#include "simulation/table/racks/BallProperties8Ball.h"
#include "simulation/table/racks/BallProperties9Ball.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace pool::seeded {

using namespace pool::logic;

/// A repeatable game of the computer against itself, which throws as soon as something impossible happens.
class SelfPlayGame {
public:
    /// The seed also picks the skill level.
    SelfPlayGame(int ruleSetId, std::uint64_t seed)
        : m_random(~seed),
          m_level(static_cast<int>(seed % 10) + 1),
          m_table(std::make_shared<EightByFourTableProperty>(), seededBalls(ruleSetId, seed), Table::Form::Fast),
          m_rules(makeRules(ruleSetId, m_table)) {
        // Racks only after seededBalls has seeded the static source, which happened while m_table
        // was initialised.
        m_rules->rackBalls();
        m_rules->newGame(2);
    }

    bool isOver() const { return m_over; }
    int shots() const { return m_shots; }
    bool hasBallInHand() const { return m_table.getCueBall()->getMovable() && !m_rules->isBreak(); }

    /// Returns the winner's index.
    int playOut() {
        while (!m_over)
            play(decide());
        return m_rules->getWinnerIndex();
    }

    TableUpdate position() const { return m_rules->getTableUpdate(); }

    /// Threaded, the search runs as the match runs it: on its own thread, over a copy of the game.
    BotShotResult decide(bool threaded = false) {
        // Drawn in either mode, so that threaded and unthreaded games see the same dice. A braced
        // list is evaluated from left to right, which function arguments are not.
        const float dice[] = {draw(), draw(), draw()};
        PoolBot own;
        // Declared outside the branch because bot below may refer to the result that take returns.
        std::optional<BotSearch> search;
        if (threaded)
            search.emplace(*m_rules, PoolBotSettings{}, dice[0], dice[1], dice[2], m_level);
        else
            own.StartSimulation(m_rules->getTableUpdate(), m_table, *m_rules, {}, dice[0], dice[1], dice[2], m_level,
                                nullptr);
        const PoolBot& bot = search ? search->take(*m_rules) : own;
        // The shot was chosen for this cue ball position, so the live ball has to be there before
        // play runs.
        if (bot.m_bHasCueballBeenRespotted)
            m_table.getCueBall()->spot(bot.m_vCueBallRespotX, bot.m_vCueBallRespotY);
        return bot.getSolution() ? *bot.getSolution() : PoolBot::getRandomSolution();
    }

    void play(const BotShotResult& shot) {
        constexpr int longestGame = 1000;
        constexpr int longestShot = 60'000; // five minutes
        // Shot 1000 is still played; the next one throws, with the counter already at 1001.
        if (++m_shots > longestGame)
            throw std::runtime_error("the game does not end");
        m_table.takeShot(shot.m_vPower * SkillPoints::getSkillPoints().m_vMaxPower, shot.m_vAngle, shot.m_vSpinX,
                         shot.m_vSpinY);
        // Checks the balls after each slice that reports more motion, so an escape is caught while
        // it happens and not only at rest.
        for (int slices = 0; m_table.process(PoolConstants_i::vTIME_SLICE); ++slices) {
            if (slices > longestShot)
                throw std::runtime_error("a shot does not end");
            for (const LogicalBall& ball : m_table.getBalls()) {
                if (ball.isInPlay() && !isWithinCushions(ball.getPosition()))
                    throw std::runtime_error("a ball in play has left the table");
            }
        }
        m_over = m_rules->endsGame(m_rules->wasShotLegal());
    }

private:
    // Static, as it runs before the object is complete. Any id other than nine-ball gets the
    // eight-ball set.
    static std::shared_ptr<BallProperties_i> seededBalls(int ruleSetId, std::uint64_t seed) {
        fixedpoint::FastMath::seedRandom(seed);
        if (ruleSetId == Rules_i::nRULES_NINE_BALL)
            return std::make_shared<BallProperties9Ball>();
        return std::make_shared<BallProperties8Ball>();
    }

    float draw() { return static_cast<float>(m_random.next()); }

    bool isWithinCushions(Vector2 point) const {
        if (m_table.getCollisionBounds().isPointInside(point.m_nX, point.m_nY))
            return true;
        // In the mouth of a pocket, a ray from the point crosses the outline an odd number of times.
        bool inside = false;
        // Starting from the last corner makes the edge that closes the outline count too.
        Point2D a = m_table.getTableShape().back();
        for (const Point2D b : m_table.getTableShape()) {
            // The first test skips edges that don't span the point's height, horizontal ones
            // included, so the division is never by zero. For the edge (0, 0) to (10, 10) and the
            // point (2, 4), the crossing is at x = 4, right of 2, so inside flips.
            if ((a.m_nY > point.m_nY) != (b.m_nY > point.m_nY) &&
                point.m_nX < std::lerp(a.m_nX, b.m_nX, (point.m_nY - a.m_nY) / (b.m_nY - a.m_nY)))
                inside = !inside;
            a = b;
        }
        return inside;
    }

    fixedpoint::RandomSource m_random;
    // From 1 to 10: seed 13 gives 13 % 10 + 1 = 4.
    int m_level;
    // Must stay declared before m_rules, which is built from a reference to it and has to be
    // destroyed first.
    Table m_table;
    std::unique_ptr<Rules_i> m_rules;
    int m_shots = 0;
    bool m_over = false;
};

} // namespace pool::seeded
