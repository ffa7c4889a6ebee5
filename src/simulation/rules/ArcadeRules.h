#pragma once

#include "simulation/rules/ArcadeCallbacks.h"
#include "simulation/rules/MiniGameRules_i.h"
#include "simulation/rules/Rules_i.h"
#include "simulation/table/TableCallbacks.h"

#include <optional>

namespace pool::logic {

/// The clock, score and racks of the timed games: clear rack after rack, each in less time than the last.
///
/// It makes itself its table's shot and pocket callback and stays so: once it is gone, that table must not be played
/// on until they are set anew. `wasShotLegal` answers with the state. Times are in milliseconds.
class ArcadeRules : public Rules_i,
                    public MiniGameRules_i,
                    public ShotMadeCallback_i,
                    public BallEnteredPocketCallback_i {
public:
    static constexpr int nSTATE_PLAYING = 2;
    static constexpr int nSTATE_COUNTING_TIME_BONUS = 3;
    static constexpr int nSTATE_GAME_OVER = 4;

    static constexpr int nSCORE_EVENT_BALL_POTTED = 0;
    static constexpr int nSCORE_EVENT_BALL_POTTED_COMBO = 1;
    static constexpr int nSCORE_EVENT_TIME_BONUS = 2;

    static constexpr int nSCORE_BONUS_PER_SECOND = 100;
    static constexpr int nTIME_PENALTY_FOUL = 10'000;
    static constexpr int RULES_TIME_FIRST_RACK = 240'000;
    static constexpr int RULES_TIME_DECLINE_PER_RACK = 30'000;

    static std::int64_t getTimeForRack(int rack);

    /// Starts afresh, or after `replayRack` from the banked rack.
    void newGame(int playerCount) override;
    /// Starts afresh, whether or not a replay is pending.
    void newGame();
    void gameOver() { m_nState = nSTATE_GAME_OVER; }
    void checkTime() override;
    void timeBonusCountingDone() override;
    void replayRack() override { m_bReplay = true; }
    void shotMade() override;
    void giveTurnToThisPlayer() { m_nTurnStartTime = getTimer(); }

    /// Restarts the clock; a change of rack also banks the progress.
    void setRack(int rack);
    virtual void setScore(int score);
    void awardScore(int score, int type, Point2D position);
    void setBankedScore(int score) { m_banked.score = score; }
    void setBankedRack(int rack) { m_nBankedRack = rack; }

    std::int64_t getTimer() const { return m_cGetGlobalTimeCallback.getTimer(); }
    int getLowestBall() const override { return 0; }
    int getState() const override { return m_nState; }
    int getRack() const override { return m_nRack; }
    int getScore() const override { return m_progress.score; }
    int getBankedRack() const override { return m_nBankedRack; }
    int getBankedScore() const override { return m_banked.score; }
    std::int64_t getTimeLeft() const override;
    int getShotsMade() const override { return m_progress.shotsMade; }
    int getLegalShots() const override { return m_progress.legalShots; }
    int getBallsPotted() const override { return m_nPottedBalls; }
    int getBiggestCombo() const override { return m_nBiggestCombo; }
    std::int64_t getFastestRackTime() const override { return m_progress.fastestRackTime.value_or(0); }
    std::int64_t getAimTime() const override;
    std::string getAccuracy() const override;
    std::string getAimTimePerShot() const override;

protected:
    /// Reports rack 1 to the callback at once. Callback and clock must outlive the rule set.
    ArcadeRules(Table& table, HalbrinRulesCallback_i& callback, GetGlobalTimeCallback_i& clock);

    /// Counts a scoring ball and returns its place in the combo, 1 for a single ball.
    int extendCombo(int window);
    void breakCombo() { m_nLastBallPottedTime.reset(); }
    void awardBall(const LogicalBall& ball, int placeInCombo, int scorePerBall);
    void finishRack();
    /// Counts a legal shot or charges a foul, and starts the next aim.
    void finishShot(bool legal);
    TableUpdate makeRecord(int ruleSetId) const;

    HalbrinRulesCallback_i& m_cCallback;
    GetGlobalTimeCallback_i& m_cGetGlobalTimeCallback;

private:
    /// What is banked when a rack begins and restored when it is replayed.
    struct Progress {
        int score = 0;
        int shotsMade = 0;
        int legalShots = 0;
        std::int64_t aimTime = 0;
        std::optional<std::int64_t> fastestRackTime;
    };

    void startFrom(Progress progress, int rack);

    Progress m_progress;
    Progress m_banked;
    int m_nBankedRack = 1;
    bool m_bReplay = false;
    int m_nState = 0;
    int m_nRack = 0;
    std::int64_t m_nRackStartTime = 0;
    std::int64_t m_nRackEndTime = 0;
    std::int64_t m_nTurnStartTime = 0;
    std::optional<std::int64_t> m_nLastBallPottedTime;
    int m_comboLength = 0;
    int m_nBiggestCombo = 0;
    int m_nPottedBalls = 0;
};

} // namespace pool::logic
