#include "game/match/controls/AimPrediction.h"

#include "simulation/rules/EightBallRules.h"
#include "simulation/table/PoolMath.h"
#include "simulation/table/Table.h"

namespace quorvel {

using namespace pool::logic;

namespace {

/// The probe travels one centimetre a second, so its times are distances.
constexpr double horizon = 10000;

/// `share` is how much of the shot's speed goes this way; near contacts get slightly longer paths.
double calculateGuideLength(double share, double distance, double longestPath) {
    constexpr double shortestPath = 10;
    constexpr double fullPath = 40;
    const double nearness = std::max(250 - distance, 0.0) / 125;
    return std::min(longestPath, std::max(shortestPath, share * (nearness + fullPath)));
}

Vector2 withLength(Vector2 direction, double length) {
    // What rounding leaves of a ball that has stopped points nowhere.
    constexpr double standstill = 1e-3;
    if (direction.getLength() < standstill)
        return {};
    direction.setLength(length);
    return direction;
}

LogicalBall probeAt(const LogicalBall& ball) {
    // As number 0 it is tested against every object ball, and never against the real cue ball.
    LogicalBall probe(0, ball.getRadius(), LogicalBall::BALL_CLASSIFICATION_VIRTUAL);
    probe.m_nState = LogicalBall::nSTATE_IN_PLAY;
    probe.m_cPosition = ball.getPosition();
    return probe;
}

} // namespace

std::optional<AimPrediction> AimPrediction::find(Table& table, double direction, double longestPath) {
    if (!table.getCueBall())
        return std::nullopt;
    LogicalBall probe = probeAt(*table.getCueBall());
    probe.m_cVelocity = {1, 0};
    probe.m_cVelocity.rotate(direction);
    const std::optional<Contact> contact = table.findFirstCollisionBall(probe, horizon);
    if (!contact)
        return std::nullopt;

    const double distance = contact->getTime();
    AimPrediction prediction{.start = probe.getPosition()};
    prediction.start.add(withLength(probe.getVelocity(), probe.getRadius()));
    probe.move(distance);
    prediction.ghost = probe.getPosition();

    if (const auto* hit = contact->as<BallBallCollision>()) {
        prediction.objectBall = &hit->getBallB();
        LogicalBall struck = probeAt(hit->getBallB());
        PoolMath::ballBallCollision(probe, struck);
        prediction.cueBallPath =
            withLength(probe.getVelocity(), calculateGuideLength(probe.getVelocityLength(), distance, longestPath));
        prediction.objectBallPath = withLength(
            struck.getVelocity(), calculateGuideLength(std::pow(struck.getVelocityLength(), 3), distance, longestPath));
    }
    return prediction;
}

bool AimPrediction::isLegal(const Rules_i* rules) const {
    if (!objectBall || !dynamic_cast<const EightBallRules*>(rules))
        return true;
    const int group = rules->getBallSets().at(static_cast<std::size_t>(rules->getPlayerInTurn()));
    if (group == EightBallRules::nBALLS_NONE)
        return objectBall->getClassification() != EightBallRules::nBALLS_EIGHT;
    return objectBall->getClassification() == group;
}

} // namespace quorvel
