/*
 * Supplies the rule tests with small positions, each paired with a shot, and with the steps to
 * play them. The builders return a Shot, beside adds idle balls to it, and play places the balls,
 * synchronises the rules and calls shoot, which simulates to rest and asks for the verdict. Number
 * 0 is the cue ball; angle 0 points along +x, and a quarter turn toward the side pocket at +y.
 */
#pragma once

#include "simulation/SimulationLog.h"
#include "simulation/rules/Rules_i.h"
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/Table.h"

#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

/// Small positions, each with the shot that makes one thing happen.
namespace pool::logic::positions {

struct Placed {
    int number;
    double x;
    double y;
};

struct Shot {
    std::vector<Placed> balls;
    double power = 0;
    double angle = 0;
    double backspin = 0;

    /// Adds balls that stay out of the way.
    Shot beside(std::initializer_list<int> numbers) const {
        // Works on a copy, so a shot can be reused with different extras. The place follows from
        // the number of balls so far: with two present the next go to x = -87 and -78, in a row at
        // y = -40.
        Shot shot = *this;
        for (const int number : numbers)
            shot.balls.push_back({number, -105.0 + 9.0 * static_cast<double>(shot.balls.size()), -40});
        return shot;
    }
};

constexpr double toSidePocket = std::numbers::pi / 2;

inline Shot miss() {
    return {{{0, 0, 0}}, 50};
}
inline Shot scratch() {
    return {{{0, 0, 0}}, 300, toSidePocket};
}
/// Touches the ball, and nothing reaches a cushion.
inline Shot tap(int ball) {
    return {{{0, 0, 0}, {ball, 12, 0}}, 60};
}
inline Shot cushionThenTap(int ball) {
    return {{{0, 100, 0}, {ball, 90, 0}}, 130};
}
inline Shot driveToCushion(int ball) {
    return {{{0, 70, 0}, {ball, 90, 3}}, 200};
}
inline Shot driveToManyCushions(int ball) {
    return {{{0, 50, 0}, {ball, 51, 20}}, 900, toSidePocket};
}
inline Shot pot(int ball) {
    // The positive backspin holds the cue ball back, so that it does not follow the potted ball.
    return {{{0, 0, 20}, {ball, 0, 45}}, 300, toSidePocket, 0.5};
}
inline Shot potAndScratch(int ball) {
    // Negative backspin makes the cue ball run on after the ball and drop as well.
    return {{{0, 0, 30}, {ball, 0, 50}}, 300, toSidePocket, -1};
}
inline Shot potThrough(int hit, int potted) {
    // The cue ball strikes hit, which drives potted into the pocket; the two may belong to
    // different groups.
    return {{{0, 0, 20}, {hit, 0, 35}, {potted, 0, 47}}, 250, toSidePocket, 0.5};
}
inline Shot potBoth(int first, int second) {
    // The parameters give the order of dropping, not of contact: the cue ball strikes second,
    // which pushes first into the pocket and then follows it.
    return {{{0, 0, -30}, {second, 0, 15}, {first, 0, 55}}, 350, toSidePocket};
}

template <typename BallSet>
Table makeTable() {
    return {std::make_shared<EightByFourTableProperty>(), std::make_shared<BallSet>()};
}

inline void setUp(Rules_i& rules, const Shot& shot) {
    // Clearing first takes balls left from an earlier shot off the table.
    rules.clearTable();
    for (const Placed& ball : shot.balls)
        rules.getLogicalBall(ball.number)->spot(ball.x, ball.y);
}

// Uses the balls as they lie; shot.balls is not read. The verdict must wait until the balls rest,
// and is asked for once per shot because it also updates the state of the rules.
inline int shoot(Rules_i& rules, const Shot& shot) {
    rules.getTable().takeShot(shot.power, shot.angle, 0, shot.backspin);
    rules.getTable().runToRest();
    return rules.wasShotLegal();
}

/// Hands the position to the rule set as a server would, then shoots.
inline int play(Rules_i& rules, const Shot& shot) {
    setUp(rules, shot);
    rules.updateBallsFromServer(rules.getTableUpdate());
    return shoot(rules, shot);
}

/// Collects the library's error lines while it lives.
class ErrorLog {
public:
    ErrorLog()
        : m_previous(SimulationLog::setSink([this](SimulationLog::Level level, std::string_view line) {
              if (level == SimulationLog::Level::Error)
                  lines.emplace_back(line);
          })) {}
    // The installed sink captures this, so a copy would leave it writing to the wrong object and
    // would restore the previous sink twice.
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    ~ErrorLog() { SimulationLog::setSink(m_previous); }

    // Must stay declared before m_previous, whose initialiser installs the sink that writes here.
    std::vector<std::string> lines;

private:
    SimulationLog::Sink m_previous;
};

} // namespace pool::logic::positions
