#pragma once

#include "simulation/SimulationLog.h"
#include "simulation/bot/BotShotResult.h"
#include "simulation/bot/PoolBotSettings.h"
#include "simulation/math/RandomSource.h"
#include "simulation/math/Rect2D.h"
#include "simulation/math/Vector2.h"
#include "simulation/rules/TableUpdate.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace pool::logic {

class LogicalBall;
class Rules_i;
class Table;
class WorkingTable;

class CueBallRespottedByBotCallback_i {
public:
    virtual ~CueBallRespottedByBotCallback_i() = default;
    /// The computer opponent had ball in hand and has placed the live cue ball.
    virtual void cueBallRepottedByBot() = 0;
};

/// Chooses one shot for the computer opponent by playing candidates on a private copy of the game.
///
/// Afterwards the owner spots the cue ball if m_bHasCueballBeenRespotted is set, and plays getSolution(), or
/// getRandomSolution() if there is none.
class PoolBot {
public:
    /// The limits of the cut measure: a pot that needs a cut of 72 degrees or more is not tried.
    static constexpr float vMIN_ANGLE = 1.8849558f;
    static constexpr float vMAX_ANGLE = 4.3982296f;
    static constexpr float vPLAYER_MAX_SKILL_LEVEL = 10;

    PoolBot();
    ~PoolBot();

    /// Searches on the calling thread. The three random values are uniform in [0, 1]; the level runs from 1 to 10,
    /// which aims without error. The live table changes only when the cue ball is in hand after the break.
    void StartSimulation(const TableUpdate& position, Table& table, Rules_i& rules, const PoolBotSettings& settings,
                         float random1, float random2, float random3, int playerLevel,
                         CueBallRespottedByBotCallback_i* callback);
    /// Places a ball in hand at once, then searches on a thread of its own. Read the shot only once it is done.
    void old_StartSimulation(const TableUpdate& position, Table& table, Rules_i& rules, const PoolBotSettings& settings,
                             float random1, float random2, float random3, int playerLevel,
                             CueBallRespottedByBotCallback_i* callback);
    /// Does all of StartSimulation on a thread of its own, the placing of a ball in hand included, so that the
    /// table and rules must be a copy that only this search touches until wait() or stop(). No callback is made.
    void searchOnThread(TableUpdate position, Table& table, Rules_i& rules, const PoolBotSettings& settings,
                        float random1, float random2, float random3, int playerLevel);
    /// Waits for a search on its own thread to end, and writes its log lines on the calling thread. The search drew
    /// from the starting thread's generator of random values (for the copies of the table that it makes), and
    /// hands it back here, as if it had run on this thread.
    void wait();
    /// Abandons a search on its own thread, and waits for that thread.
    void stop();

    const std::optional<BotShotResult>& getSolution() const { return m_cBestSolution; }
    bool isSimulationDone() const { return m_bIsSimulationDone; }
    /// Whether a ball in hand has been placed (m_bHasCueballBeenRespotted and the spot can be read), or was left
    /// where it was, and the search has gone on to the shot.
    bool hasPlacedBallInHand() const { return m_bHasPlacedBallInHand; }
    bool wasSimulationInterrupted() const { return m_bWasSimulationInterrupted; }

    static BotShotResult getRandomSolution();
    static float convertDistanceToPower(float distance);
    static float cross(Vector2 a, Vector2 b) { return static_cast<float>(a.m_nX * b.m_nY - a.m_nY * b.m_nX); }
    static float dot(Vector2 a, Vector2 b) { return static_cast<float>(a.dotProduct(b)); }

    std::optional<BotShotResult> m_cBestSolution;
    /// The shot only aims to touch a legal ball.
    bool m_bSafeSolution = false;
    bool m_bHasCueballBeenRespotted = false;
    double m_vCueBallRespotX = 0;
    double m_vCueBallRespotY = 0;

private:
    using Targets = std::vector<const LogicalBall*>;

    /// A candidate: a line on which to send the cue ball at an object ball.
    struct LegalTargetBall {
        const LogicalBall* m_cLogicalBall;
        float m_vAngle;
        float m_vDistance = 0;
        float m_vIntermediateAngle = 0;
    };
    using Candidates = std::vector<LegalTargetBall>;

    /// Returns false if the step failed, which ends the search as done with no shot.
    bool attempt(const std::function<void()>& step);
    void begin(const PoolBotSettings& settings, float random1, float random2, float random3, int playerLevel);
    bool prepare(const TableUpdate& position, Table& table, Rules_i& rules, CueBallRespottedByBotCallback_i* callback);
    void runMethod();

    std::optional<Point2D> findBallInHandSpot(const Table& liveTable);
    void rememberCueSpot(Point2D spot);
    void placeForBreak();
    std::optional<BotShotResult> handleBreak();

    std::optional<BotShotResult> chooseShot();
    Candidates determineAngleAndDistanForLegalTargetBalls(const Targets& targets);
    Candidates eliminationBasedOnFirstCollision(const Candidates& candidates);
    std::optional<BotShotResult> selectSolutionWithBestScore(const Candidates& candidates);
    std::optional<BotShotResult> testSolution(const LegalTargetBall& candidate);
    std::vector<float> sweepScan(const Targets& targets);
    Candidates findSafeShots();
    void applyRandomnessToShot(BotShotResult& shot) const;
    /// An index below count, from the first random value.
    std::size_t pick(float spread, std::size_t count) const;

    std::unique_ptr<WorkingTable> m_working;
    PoolBotSettings m_cPoolBotSettings;
    float m_vRandom = 0;
    float m_vRandom2 = 0;
    float m_vRandom3 = 0;
    int m_nPlayerLevel = 0;
    // Copied from the live game, which a search on its own thread must not read.
    bool m_isBreak = false;
    bool m_liveCueBallMovable = false;
    std::optional<Rect2D> m_breakBounds;

    std::atomic<bool> m_bIsThreadRunning = false;
    std::atomic<bool> m_bIsSimulationDone = false;
    std::atomic<bool> m_bHasPlacedBallInHand = false;
    std::atomic<bool> m_bWasSimulationInterrupted = false;
    std::thread m_cThread;
    /// What a search on its own thread has logged, written once it has ended.
    std::vector<SimulationLog::Line> m_heldLog;
    fixedpoint::RandomSource m_threadRandom{0};
};

} // namespace pool::logic
