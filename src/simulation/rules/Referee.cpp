/*
 * Answers questions about a table and its last shot, and carries out table actions for the rule
 * sets. No state is kept here: everything is read from or written to the Table passed in. Taking
 * over a record has a fixed order: acceptBalls checks the ball count and positions, then copyBalls
 * or spotBalls writes entry i to ball i. The two writers check nothing themselves, so a record
 * with too many entries would throw from ball() after the earlier balls had already changed.
 */
#include "simulation/rules/Referee.h"

#include "simulation/SimulationLog.h"
#include "simulation/rules/LogText.h"

#include <algorithm>
#include <cmath>

namespace pool::logic::referee {

namespace {

constexpr int breakCushionContacts = 4;
/// Centimetres; far beyond any table. A ball inside a pocket that far out never settles, and its shot never ends.
constexpr double farthestPosition = 1e6;

bool isObjectBallInPlay(const LogicalBall& ball) {
    return ball.getNumber() != 0 && ball.isInPlay();
}

} // namespace

// A negative number becomes a huge index in the cast, so at() rejects it too.
LogicalBall& ball(Table& table, int number) {
    return table.getBalls().at(static_cast<std::size_t>(number));
}

LogicalBall& cueBall(Table& table) {
    return ball(table, 0);
}

// The first match is the lowest number only because the table stores its balls in order of number,
// which ball() relies on as well.
LogicalBall* lowestBallInPlay(Table& table) {
    const auto found = std::ranges::find_if(table.getBalls(), isObjectBallInPlay);
    return found == table.getBalls().end() ? nullptr : &*found;
}

int objectBallsInPlay(const Table& table) {
    return static_cast<int>(std::ranges::count_if(table.getBalls(), isObjectBallInPlay));
}

// Reads the shot's pocket records, not the ball's present state.
bool wasPocketed(const Table& table, int number) {
    return std::ranges::any_of(table.getShotResults().getPocketCollisions(),
                               [number](const BallCollision& drop) { return drop.getBall().getNumber() == number; });
}

bool wasCueBallPocketed(const Table& table) {
    return wasPocketed(table, 0);
}

// Contacts are counted, not different balls: three by one object ball and one by another make the
// required four. Cushion contacts of the cue ball are left out.
bool wasBreakOpenEnough(const ShotResults& shot) {
    const auto byObjectBall = [](const BallCollision& contact) { return contact.getBall().getNumber() != 0; };
    return shot.getNumBallsPocketed() > 0 ||
           std::ranges::count_if(shot.getCushionCollisions(), byObjectBall) >= breakCushionContacts;
}

// Comparing the last cushion contact with the first ball contact is enough while both lists are in
// time order. With cushions at 1 and 5 and a ball contact at 3, 5 >= 3 passes; with the cushion at
// 1 alone it fails.
bool reachedCushionAfterContact(const ShotResults& shot) {
    const auto& cushions = shot.getCushionCollisions();
    const auto& contacts = shot.getBallCollisions();
    return !cushions.empty() && !contacts.empty() && cushions.back().getTime() >= contacts.front().getTime();
}

void confineToKitchen(Table& table) {
    const TableProperties_i& geometry = table.getTableProperties();
    const double halfLength = geometry.getLength() / 2;
    // X is measured from the middle of the table, so adding half the length turns the head spot's
    // position into a distance from the head cushion. With a length of 254, a head spot at -63.5
    // and a radius of 2.8, the depth is 66.3.
    const double depth = geometry.getHeadSpot().m_nX + halfLength + cueBall(table).getRadius();
    table.setRespotBounds(Rect2D(-halfLength, -geometry.getWidth() / 2, depth, geometry.getWidth()));
}

void openWholeTable(Table& table) {
    table.setRespotBounds(std::nullopt);
}

void respot(Table& table, int number, Point2D spot) {
    table.respotBall(ball(table, number), spot.m_nX, spot.m_nY, Table::nRESPOT_RULE_FIND_BEST_FIT);
}

void respotOnFootSpot(Table& table, int number) {
    respot(table, number, table.getTableProperties().getFootSpot());
}

void respotCueBall(Table& table) {
    respot(table, 0, table.getTableProperties().getCenterSpot());
}

bool isLegalCueBallSpot(Table& table, double x, double y) {
    return table.isLegalSpot(cueBall(table), {x, y}, true);
}

std::vector<BallUpdate> describeBalls(const Table& table) {
    std::vector<BallUpdate> entries;
    entries.reserve(table.getBalls().size());
    for (const LogicalBall& each : table.getBalls())
        entries.emplace_back(each.getXPosition(), each.getYPosition(), each.getState(), each.getNumber());
    return entries;
}

// A record shorter than the table is accepted, and the balls past its end then keep what they had.
bool acceptBalls(const Table& table, const TableUpdate& update) {
    if (update.m_acBallUpdates.size() > table.getBalls().size()) {
        logRefusal(update, "more balls than the table");
        return false;
    }
    // Written so that NaN fails too.
    const auto isNearTheTable = [](const BallUpdate& entry) {
        return std::abs(entry.m_nX) <= farthestPosition && std::abs(entry.m_nY) <= farthestPosition;
    };
    if (!std::ranges::all_of(update.m_acBallUpdates, isNearTheTable)) {
        logRefusal(update, "a position far off the table");
        return false;
    }
    return true;
}

void logRefusal(const TableUpdate& update, const char* reason) {
    SimulationLog::error(logText("Ignoring a TableUpdate with ", reason, ": ", update.getDebugString()));
}

void copyBalls(Table& table, const TableUpdate& update) {
    int number = 0;
    for (const BallUpdate& entry : update.m_acBallUpdates) {
        LogicalBall& target = ball(table, number++);
        target.setState(entry.m_nState);
        target.m_cPosition.init(entry.m_nX, entry.m_nY);
    }
}

// The state is set first because isInPlay() must answer for the new state. A ball that is not in
// play keeps its old position, unlike in copyBalls.
void spotBalls(Table& table, const TableUpdate& update) {
    int number = 0;
    for (const BallUpdate& entry : update.m_acBallUpdates) {
        LogicalBall& target = ball(table, number++);
        target.setState(entry.m_nState);
        if (target.isInPlay())
            target.spot(entry.m_nX, entry.m_nY);
    }
}

} // namespace pool::logic::referee
