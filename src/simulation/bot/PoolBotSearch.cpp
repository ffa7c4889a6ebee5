// How the computer opponent chooses its break and its other shots.

#include "simulation/SimulationLog.h"
#include "simulation/bot/PoolBot.h"
#include "simulation/bot/SimulationOutcome.h"
#include "simulation/bot/SkillPoints.h"
#include "simulation/bot/WorkingTable.h"

#include <algorithm>

namespace pool::logic {
namespace {

constexpr float fullTurn = 6.2831855f;
/// For a shot that only has to touch a legal ball.
constexpr float contactPower = 0.6f;

bool contains(const std::vector<const LogicalBall*>& targets, const LogicalBall* ball) {
    return std::ranges::find(targets, ball) != targets.end();
}

std::string positionText(const LogicalBall& ball) {
    return SimulationLog::number(ball.getXPosition()) + ", " + SimulationLog::number(ball.getYPosition());
}

} // namespace

// Moves only the working copy's cue ball; the owner learns the spot through rememberCueSpot. On
// either early return the ball stays put and no spot is reported.
void PoolBot::placeForBreak() {
    LogicalBall& cueBall = m_working->cueBall();
    if (!cueBall.m_bMovable) {
        SimulationLog::debug("Cueball is not moveable!");
        SimulationLog::debug(m_liveCueBallMovable ? "Org moveable: True" : "Org moveable: False");
        return;
    }
    if (!m_breakBounds) {
        SimulationLog::debug("Respot rect is null!");
        return;
    }
    const double r = cueBall.m_nRadius;
    // Insetting the bounds by a radius keeps the whole ball inside. With a left edge of 10, a
    // width of 20 and a radius of 1, random values 0, 0.5 and 1 give 11, 20 and 29.
    rememberCueSpot({(m_breakBounds->m_nX + r) + (m_breakBounds->m_nWidth - 2 * r) * m_vRandom2,
                     (m_breakBounds->m_nY + r) + (m_breakBounds->m_nHeight - 2 * r) * m_vRandom3});
    SimulationLog::debug("Old pos is: " + positionText(cueBall));
    cueBall.spot(m_vCueBallRespotX, m_vCueBallRespotY);
    SimulationLog::debug("New pos is: " + positionText(cueBall));
}

// Aims straight at each legal target and keeps the line with the lowest score, without playing out
// any shot. Placing the cue ball comes first, since the angles and probes start from it.
std::optional<BotShotResult> PoolBot::handleBreak() {
    constexpr float wrongBallPenalty = 10;
    constexpr float sweepSpread = 275343;
    constexpr float powerVariation = 0.3f;

    placeForBreak();
    const Targets targets = m_working->determineLegalTargetBalls();
    SimulationLog::debug("m_cLegalTargetBallList size: " + std::to_string(targets.size()));

    std::optional<BotShotResult> best;
    for (const LogicalBall* target : targets) {
        const float angle = m_working->angleTo(target->m_cPosition);
        const LogicalBall* hit = m_working->probe(angle);
        if (!contains(targets, hit))
            continue;
        const Vector2 offset = hit->m_cPosition - m_working->cueBall().m_cPosition;
        const auto dx = static_cast<float>(offset.m_nX);
        const auto dy = static_cast<float>(offset.m_nY);
        // The distance is squared, so the penalty makes a legal ball that was not aimed at count
        // as about 3.2 times as far away. Such a ball at 10 scores 1000 and loses to an intended
        // one at 30, which scores 900.
        const float score = (hit == target ? 1 : wrongBallPenalty) * (dx * dx + dy * dy);
        if (!best || score < best->m_vScore)
            best = {.m_vAngle = angle, .m_vScore = score};
    }
    // No direct line meets a legal ball first, so one is drawn from all the directions that do.
    if (!best) {
        const std::vector<float> angles = sweepScan(targets);
        if (angles.empty())
            return std::nullopt;
        best = {.m_vAngle = angles[pick(sweepSpread, angles.size())]};
    }
    // One random value drives both spin and power: 0 gives spin 0.5 at full power, 1 gives spin
    // -0.5 at power 0.7.
    best->m_vSpinY = std::clamp(0.5f - m_vRandom, -0.5f, 0.5f);
    best->m_vPower = std::clamp(1 - powerVariation * m_vRandom, 0.0f, 1.0f);
    return best;
}

// Falls back in stages: a simulated pot, then the first sweep line that touches a target, then a
// safe shot from the finer variants around each target.
std::optional<BotShotResult> PoolBot::chooseShot() {
    constexpr float safeShotSpread = 123456;

    const Targets targets = m_working->determineLegalTargetBalls();
    std::optional<BotShotResult> shot = selectSolutionWithBestScore(
        eliminationBasedOnFirstCollision(determineAngleAndDistanForLegalTargetBalls(targets)));
    // An empty shot can also mean that the search was abandoned, so this is checked before the
    // fallbacks begin.
    if (!m_bIsThreadRunning)
        return std::nullopt;

    if (!shot) {
        // The last test shot has scattered the balls and may have passed the turn.
        m_working->restore();
        if (const std::vector<float> angles = sweepScan(targets); !angles.empty())
            shot = {.m_vAngle = angles.front(), .m_vPower = contactPower};
    }
    if (shot) {
        // Pots and sweep lines get the aiming error; the safe shots below are returned as probed.
        applyRandomnessToShot(*shot);
        return shot;
    }

    const Candidates safeShots = findSafeShots();
    if (safeShots.empty())
        return std::nullopt;
    m_bSafeSolution = true;
    return {{.m_vAngle = safeShots[pick(safeShotSpread, safeShots.size())].m_vAngle, .m_vPower = contactPower}};
}

// Pairs each target in play with each pocket aim point and keeps the pairs whose cut lies within
// the limits. Obstructions are not considered here; eliminationBasedOnFirstCollision checks the
// cue ball's path afterwards.
PoolBot::Candidates PoolBot::determineAngleAndDistanForLegalTargetBalls(const Targets& targets) {
    const Vector2 cue = m_working->cueBall().m_cPosition;
    Candidates candidates;
    for (const LogicalBall* ball : targets) {
        if (!ball->isInPlay())
            continue;
        const double diameter = 2 * ball->m_nRadius;
        for (const Point2D aimPoint : m_working->table().getTableProperties().getPocketAimPoints()) {
            const Vector2 pocket{aimPoint.m_nX, aimPoint.m_nY};
            const Vector2 fromPocket = ball->m_cPosition - pocket;
            // Where the cue ball must be at the moment of contact.
            Vector2 ghost = fromPocket;
            // Extends the line from pocket to ball by one diameter beyond the ball. With the
            // pocket at (0, 0), the ball at (10, 0) and a radius of 1, the cue ball must arrive at
            // (12, 0).
            ghost.normalize();
            ghost.scale(diameter);
            ghost.add(ball->m_cPosition);

            const Vector2 potLine = WorkingTable::direction(pocket, ball->m_cPosition);
            const Vector2 aimLine = WorkingTable::direction(cue, ghost);
            auto cut = static_cast<float>(Fixed::atan2(cross(potLine, aimLine), dot(potLine, aimLine)));
            // Brings the angle into one turn, so that the limits form a single interval around pi.
            // A cut of -3.0 becomes about 3.28 and passes; left negative, cuts to one side would
            // all be rejected.
            if (cut < 0)
                cut += fullTurn;
            if (cut > vMIN_ANGLE && cut < vMAX_ANGLE) {
                // Continuing the example, a cue ball at (20, 0) gives 10 + 2 + 8 = 20. This length
                // later sets the power and weighs the score.
                const auto distance = static_cast<float>(fromPocket.getLength() + diameter + (ghost - cue).getLength());
                candidates.push_back({ball, m_working->angleTo(ghost), distance, cut});
            }
        }
    }
    return candidates;
}

// Replaces each candidate with its nearby angles on which the cue ball meets the intended ball
// first. A span of 0.02 with 4 variants tries offsets -0.02, -0.01, 0 and 0.01, so the upper end
// is left out. Distance and cut keep the values of the original line.
PoolBot::Candidates PoolBot::eliminationBasedOnFirstCollision(const Candidates& candidates) {
    const float span = m_cPoolBotSettings.m_vRadianSpan;
    const int variants = m_cPoolBotSettings.m_nIterations;
    Candidates clear;
    for (LegalTargetBall variant : candidates) {
        variant.m_vAngle -= span;
        for (int i = 0; i < variants; ++i) {
            if (m_working->probe(variant.m_vAngle) == variant.m_cLogicalBall)
                clear.push_back(variant);
            variant.m_vAngle += 2 * span / static_cast<float>(variants);
        }
    }
    return clear;
}

// Ranks by outcome first and uses the score only to break ties. Since the comparison starts at
// Unwanted, a shot with that outcome is never returned, however low its score.
std::optional<BotShotResult> PoolBot::selectSolutionWithBestScore(const Candidates& candidates) {
    std::optional<BotShotResult> best;
    auto bestOutcome = SimulationOutcome::Unwanted;
    for (const LegalTargetBall& candidate : candidates) {
        const std::optional<BotShotResult> shot = testSolution(candidate);
        if (!shot)
            return std::nullopt;
        const SimulationOutcome outcome = determineOutcome(m_working->rules(), shot->m_nRulesetOutcome);
        if (outcome > bestOutcome || (best && outcome == bestOutcome && shot->m_vScore < best->m_vScore)) {
            best = shot;
            bestOutcome = outcome;
        }
    }
    return best;
}

/// Empty when the search is abandoned.
std::optional<BotShotResult> PoolBot::testSolution(const LegalTargetBall& candidate) {
    Table& table = m_working->table();
    // Each candidate must start from the same position, not from where the previous test shot left
    // the balls.
    m_working->restore();
    const float power = convertDistanceToPower(candidate.m_vDistance);
    table.takeShot(power * SkillPoints::getSkillPoints().m_vMaxPower, candidate.m_vAngle, 0, 0);
    // Polling between timeslices lets stop end the search without waiting for the balls to come to
    // rest.
    while (table.process(m_cPoolBotSettings.m_vSimulationTimeslice)) {
        if (!m_bIsThreadRunning)
            return std::nullopt;
    }

    // Asked only once the table has finished processing, when the shot's results are complete.
    const int outcome = m_working->rules().wasShotLegal();
    const ShotResults& results = table.getShotResults();
    // Fewer contacts make a better score: a distance of 20 with one ball and two cushion contacts
    // scores 60 and loses to a distance of 50 with a single contact.
    const std::size_t contacts = results.getBallCollisions().size() + results.getCushionCollisions().size();
    return {{.m_vAngle = candidate.m_vAngle,
             .m_vPower = power,
             .m_vDistance = candidate.m_vDistance,
             .m_vIntermediateAngle = candidate.m_vIntermediateAngle,
             .m_nRulesetOutcome = outcome,
             .m_vScore = candidate.m_vDistance * static_cast<float>(contacts)}};
}

/// Every tenth of a degree on which the cue ball first meets one of the targets.
std::vector<float> PoolBot::sweepScan(const Targets& targets) {
    constexpr int steps = 3600;
    constexpr float step = 0.0017453294f;
    std::vector<float> angles;
    float angle = 0;
    // The steps add up to one full turn, and the angles come out in ascending order, so
    // chooseShot's front() is the smallest.
    for (int i = 0; i < steps; ++i, angle += step) {
        if (contains(targets, m_working->probe(angle)))
            angles.push_back(angle);
    }
    return angles;
}

PoolBot::Candidates PoolBot::findSafeShots() {
    Candidates direct;
    // Distance and cut stay 0, because these lines are only probed, never simulated or scored.
    for (const LogicalBall* ball : m_working->determineLegalTargetBalls())
        direct.push_back({ball, m_working->angleTo(ball->m_cPosition)});
    return eliminationBasedOnFirstCollision(direct);
}

void PoolBot::applyRandomnessToShot(BotShotResult& shot) const {
    constexpr float largestError = 0.04363323f; // 2.5 degrees
    const float level = std::clamp(static_cast<float>(m_nPlayerLevel), 1.0f, vPLAYER_MAX_SKILL_LEVEL);
    // Level 10 gives no error. At level 5 the error reaches 1.25 degrees, positive for a random
    // value of 0, negative for 1, and none at 0.5.
    const float error = (1 - level / vPLAYER_MAX_SKILL_LEVEL) * largestError * (1 - 2 * m_vRandom3);
    SimulationLog::debug("Applying randomness: " + SimulationLog::number(error));
    shot.m_vAngle += error;
}

// The count must not be 0; both callers check for an empty list first. With a random value of 0.5,
// a spread of 123456 and 100 entries, 61728 % 100 picks index 28.
std::size_t PoolBot::pick(float spread, std::size_t count) const {
    return static_cast<std::size_t>(Fixed::fixedToLong(m_vRandom * spread)) % count;
}

} // namespace pool::logic
