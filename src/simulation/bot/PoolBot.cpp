/*
 * Runs one search for a shot: begin clears the previous results, prepare builds the working copy
 * and settles a ball in hand, and runMethod chooses the shot and publishes it. The entry points
 * differ in which of these steps run on the caller's thread. m_bIsThreadRunning doubles as the
 * cancel flag: stop, a failure or the finishing search clears it. The results are plain fields, so
 * another thread may read them only after the matching atomic flag is set.
 */
#include "simulation/bot/PoolBot.h"

#include "simulation/SimulationLog.h"
#include "simulation/bot/SkillPoints.h"
#include "simulation/bot/WorkingTable.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace pool::logic {

PoolBot::PoolBot() = default;

PoolBot::~PoolBot() {
    stop();
}

void PoolBot::StartSimulation(const TableUpdate& position, Table& table, Rules_i& rules,
                              const PoolBotSettings& settings, float random1, float random2, float random3,
                              int playerLevel, CueBallRespottedByBotCallback_i* callback) {
    begin(settings, random1, random2, random3, playerLevel);
    const bool prepared = prepare(position, table, rules, callback);
    // Set even when prepare has failed, because BotSearch::placeBallInHand keeps answering false
    // until it sees this flag.
    m_bHasPlacedBallInHand = true;
    if (prepared)
        runMethod();
}

void PoolBot::old_StartSimulation(const TableUpdate& position, Table& table, Rules_i& rules,
                                  const PoolBotSettings& settings, float random1, float random2, float random3,
                                  int playerLevel, CueBallRespottedByBotCallback_i* callback) {
    begin(settings, random1, random2, random3, playerLevel);
    const bool prepared = prepare(position, table, rules, callback);
    m_bHasPlacedBallInHand = true;
    if (prepared)
        m_cThread = std::thread(&PoolBot::runMethod, this);
}

void PoolBot::searchOnThread(TableUpdate position, Table& table, Rules_i& rules, const PoolBotSettings& settings,
                             float random1, float random2, float random3, int playerLevel) {
    begin(settings, random1, random2, random3, playerLevel);
    m_heldLog.clear();
    // Read on the starting thread, used and updated by the search, and put back by wait. It needs
    // no lock, since starting and joining the thread put these accesses in order.
    m_threadRandom = fixedpoint::FastMath::randomSource();
    // The position moves into the closure, but the table and rules are held by reference and must
    // outlive the thread.
    m_cThread = std::thread([this, position = std::move(position), &table, &rules] {
        const SimulationLog::Held held(m_heldLog);
        fixedpoint::FastMath::useRandomSource(m_threadRandom);
        const bool prepared = prepare(position, table, rules, nullptr);
        m_bHasPlacedBallInHand = true;
        if (prepared)
            runMethod();
        m_threadRandom = fixedpoint::FastMath::randomSource();
    });
}

// Does nothing after a search on the caller's thread or once the thread has been joined, so a
// repeated call is harmless.
void PoolBot::wait() {
    if (!m_cThread.joinable())
        return;
    m_cThread.join();
    fixedpoint::FastMath::useRandomSource(m_threadRandom);
    SimulationLog::replay(std::exchange(m_heldLog, {}));
}

void PoolBot::stop() {
    if (!m_cThread.joinable())
        return;
    // Cleared before the join, because testSolution polls it between timeslices; otherwise the
    // join would last for the whole search. The abandoned search's log lines are dropped, and its
    // random state is not taken over.
    m_bIsThreadRunning = false;
    m_bWasSimulationInterrupted = true;
    m_cThread.join();
    m_heldLog.clear();
}

// Keeps exceptions derived from std::exception inside the search; one that left the thread's
// function would end the program.
bool PoolBot::attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        SimulationLog::error(std::string("Exception caught: ") + failure.what());
        // The owner waits for done, and would otherwise hang the turn.
        m_cBestSolution.reset();
        m_bIsThreadRunning = false;
        // Set last, so that an owner who sees it finds the solution already empty.
        m_bIsSimulationDone = true;
        return false;
    }
}

void PoolBot::begin(const PoolBotSettings& settings, float random1, float random2, float random3, int playerLevel) {
    // An earlier thread must be joined first: it still uses the fields reset below, and assigning
    // to a joinable std::thread ends the program. Stopping also sets the interrupted flag, which
    // is cleared further down.
    stop();
    m_cPoolBotSettings = settings;
    m_vRandom = random1;
    m_vRandom2 = random2;
    m_vRandom3 = random3;
    m_nPlayerLevel = playerLevel;
    m_cBestSolution.reset();
    m_bSafeSolution = m_bHasCueballBeenRespotted = false;
    m_bIsSimulationDone = m_bWasSimulationInterrupted = m_bHasPlacedBallInHand = false;
    m_bIsThreadRunning = true;
}

bool PoolBot::prepare(const TableUpdate& position, Table& table, Rules_i& rules,
                      CueBallRespottedByBotCallback_i* callback) {
    return attempt([&] {
        LogicalBall& liveCueBall = table.getBalls().at(0);
        m_isBreak = rules.isBreak();
        m_liveCueBallMovable = liveCueBall.m_bMovable;
        m_breakBounds = table.getRespotBounds();
        m_working = std::make_unique<WorkingTable>(table, rules, position);
        // On a break the cue ball is placed later, by placeForBreak, and on the working copy only.
        if (m_isBreak || !m_liveCueBallMovable)
            return;

        const std::optional<Point2D> spot = findBallInHandSpot(table);
        if (!spot) {
            // Trying the grid has moved the copy's cue ball about, so the starting position is put
            // back before the shot search.
            m_working->restore();
            return;
        }
        SimulationLog::info("Respot solution found! X is: " + SimulationLog::number(spot->m_nX) +
                            " and Y is: " + SimulationLog::number(spot->m_nY));
        rememberCueSpot(*spot);
        table.respotBall(liveCueBall, spot->m_nX, spot->m_nY, Table::nRESPOT_RULE_FIND_BEST_FIT);
        // The first copy was built from the position before the respot, so a new one is taken from
        // the rules' current position.
        m_working = std::make_unique<WorkingTable>(table, rules, rules.getTableUpdate());
        if (callback)
            callback->cueBallRepottedByBot();
    });
}

void PoolBot::runMethod() {
    attempt([this] {
        const std::optional<BotShotResult> shot = m_isBreak ? handleBreak() : chooseShot();
        // The exchange lets only a search that was not stopped publish its shot. The solution is
        // written before the done flag, which is what an owner on another thread polls.
        if (m_bIsThreadRunning.exchange(false)) {
            m_cBestSolution = shot;
            m_bIsSimulationDone = true;
        }
    });
}

void PoolBot::rememberCueSpot(Point2D spot) {
    m_bHasCueballBeenRespotted = true;
    m_vCueBallRespotX = spot.m_nX;
    m_vCueBallRespotY = spot.m_nY;
}

// Tries cue ball spots on a grid one radius apart and returns the first that sees the most targets
// in play, or nothing if no legal spot sees one.
std::optional<Point2D> PoolBot::findBallInHandSpot(const Table& liveTable) {
    const Targets targets = m_working->determineLegalTargetBalls();
    LogicalBall& cueBall = m_working->cueBall();
    const TableProperties_i& geometry = liveTable.getTableProperties();
    const double step = cueBall.m_nRadius;
    const double margin = 2 * (geometry.getPocketRadius() + cueBall.m_nRadius);
    const int columns = Fixed::fixedToInt((geometry.getLength() - margin) / step);
    const int rows = Fixed::fixedToInt((geometry.getWidth() - margin) / step);

    // Balls that are out of play cannot be seen, and a spot is given up as soon as it can no longer beat the best.
    const auto inPlay = std::ranges::count_if(targets, &LogicalBall::isInPlay);
    std::ptrdiff_t bestSeen = 0;
    // Counts down from all the targets in play. With 7 in play and a best of 5, two hidden balls
    // bring it to 5 and end the loop, so a losing count may be too high but never beats the best.
    const auto countSeen = [&] {
        auto possible = inPlay;
        for (auto target = targets.begin(); target != targets.end() && possible > bestSeen; ++target) {
            if ((*target)->isInPlay() && m_working->probe(m_working->angleTo((*target)->m_cPosition)) != *target)
                --possible;
        }
        return possible;
    };

    std::optional<Point2D> best;
    // The grid is centred on the origin: with columns at 4, the offsets run from -2 to 2 steps.
    // The search ends after the column in which a spot sees every target.
    for (int column = 0; column <= columns && bestSeen < inPlay; ++column) {
        for (int row = 0; row <= rows; ++row) {
            // The best fit moves no other ball, so one copy serves the whole grid.
            m_working->table().respotBall(cueBall, step * column - step * (columns * 0.5),
                                          step * row - step * (rows * 0.5), Table::nRESPOT_RULE_FIND_BEST_FIT);
            // Read back from the ball, because the best fit need not leave it exactly on the grid
            // point.
            const Point2D spot{cueBall.getXPosition(), cueBall.getYPosition()};
            if (!liveTable.isLegalSpot(cueBall, spot, true))
                continue;
            if (const auto seen = countSeen(); seen > bestSeen) {
                bestSeen = seen;
                best = spot;
            }
        }
    }
    return best;
}

BotShotResult PoolBot::getRandomSolution() {
    const auto between = [](double low, double high) { return static_cast<float>(low + Fixed::rand(high - low)); };
    // The ruleset outcome and the score stay 0, as nothing is simulated here.
    return {.m_vAngle = between(0, Fixed::n2PI),
            .m_vPower = between(0.3, 0.9),
            .m_vSpinX = between(0, 1),
            .m_vSpinY = between(0, 1),
            .m_vDistance = between(0, 1),
            .m_vIntermediateAngle = between(0, Fixed::n2PI)};
}

// Gives a fraction of full power. If the maximum were 500, a distance of 100 would give 250 / 500
// = 0.5, 10 would be raised from 0.05 to 0.3, and 300 would be cut from 1.5 to 1.
float PoolBot::convertDistanceToPower(float distance) {
    constexpr float powerPerCentimetre = 2.5f;
    constexpr float softest = 0.3f;
    return std::clamp(distance * powerPerCentimetre / SkillPoints::getSkillPoints().m_vMaxPower, softest, 1.0f);
}

} // namespace pool::logic
