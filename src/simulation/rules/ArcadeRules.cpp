/*
 * Runs the clock, the score and the change of racks for timed games, leaving the judging of shots
 * to derived classes. A derived class reports potted balls through extendCombo and awardBall, and
 * ends each shot with finishShot. When a rack is cleared, finishRack pays the time bonus and play
 * halts until timeBonusCountingDone starts the next rack. Only Progress is banked and restored;
 * combo and potted-ball counts run on across restarts.
 */
#include "simulation/rules/ArcadeRules.h"

#include "simulation/rules/LogText.h"
#include "simulation/rules/Referee.h"

#include <algorithm>
#include <utility>

namespace pool::logic {

namespace {

constexpr std::int64_t second = 1000;
constexpr std::int64_t shortestRackTime = 30 * second;
constexpr const char* noStatistic = "N/A";

} // namespace

ArcadeRules::ArcadeRules(Table& table, HalbrinRulesCallback_i& callback, GetGlobalTimeCallback_i& clock)
    : Rules_i(table), m_cCallback(callback), m_cGetGlobalTimeCallback(clock) {
    table.setBallEnteredPocketCallback(this);
    table.setShotMadeCallback(this);
    setRack(1);
}

std::int64_t ArcadeRules::getTimeForRack(int rack) {
    // Rack 1 gets 240,000 ms and rack 2 gets 210,000; rack 8 reaches the floor of 30,000, which
    // holds from there on.
    return std::max(shortestRackTime, RULES_TIME_FIRST_RACK - RULES_TIME_DECLINE_PER_RACK * (std::int64_t{rack} - 1));
}

void ArcadeRules::newGame(int /*playerCount*/) {
    // The exchange uses up the replay request, so one call to replayRack affects one new game.
    if (std::exchange(m_bReplay, false))
        startFrom(m_banked, m_nBankedRack);
    else
        newGame();
    giveTurnToThisPlayer();
}

void ArcadeRules::newGame() {
    startFrom({}, 1);
}

void ArcadeRules::startFrom(Progress progress, int rack) {
    // The score changes through setScore, so that the callback hears of it.
    const int score = std::exchange(progress.score, m_progress.score);
    // Keeps the running score for the moment, since setScore reports only a difference: going from
    // 700 back to a banked 500 must still be announced.
    m_progress = progress;
    setScore(score);
    setRack(rack);
    m_nState = nSTATE_PLAYING;
}

void ArcadeRules::setRack(int rack) {
    if (rack != m_nRack) {
        m_nRack = m_nBankedRack = rack;
        m_banked = m_progress;
        m_cCallback.rackChanged(rack);
        m_cCallback.timeLeftChanged(getTimeLeft());
    }
    m_nRackStartTime = getTimer();
    m_nRackEndTime = m_nRackStartTime + getTimeForRack(m_nRack);
}

void ArcadeRules::checkTime() {
    // The comparison is strict, so play goes on at the exact end time. A rack whose bonus is being
    // counted cannot time out.
    if (m_nState == nSTATE_PLAYING && m_nRackEndTime < getTimer())
        gameOver();
}

void ArcadeRules::timeBonusCountingDone() {
    if (m_nState != nSTATE_COUNTING_TIME_BONUS)
        return;
    m_nState = nSTATE_PLAYING;
    const std::int64_t rackTime = getTimer() - m_nRackStartTime;
    // Must precede setRack, which restarts the rack clock and banks the progress, this record
    // included.
    m_progress.fastestRackTime = std::min(rackTime, m_progress.fastestRackTime.value_or(rackTime));
    setRack(m_nRack + 1);
    rackBalls();
    giveTurnToThisPlayer();
}

void ArcadeRules::shotMade() {
    // Aiming runs from the start of the turn to the shot; finishShot restarts it, so the time the
    // balls roll is not counted.
    m_progress.aimTime += getTimer() - m_nTurnStartTime;
    ++m_progress.shotsMade;
}

void ArcadeRules::setScore(int score) {
    if (std::exchange(m_progress.score, score) != score)
        m_cCallback.scoreChanged(score);
}

void ArcadeRules::awardScore(int score, int type, Point2D position) {
    setScore(m_progress.score + score);
    m_cCallback.awardScore(score, type, position);
}

int ArcadeRules::extendCombo(int window) {
    const std::int64_t now = getTimer();
    // With a window of 5,000, balls at 1,000, 4,000 and 9,000 get places 1, 2 and 1, as 9,000 is
    // not below 4,000 + 5,000.
    const bool inTime = m_nLastBallPottedTime && now < *m_nLastBallPottedTime + window;
    m_comboLength = inTime ? m_comboLength + 1 : 1;
    m_nBiggestCombo = std::max(m_nBiggestCombo, m_comboLength);
    m_nLastBallPottedTime = now;
    ++m_nPottedBalls;
    return m_comboLength;
}

void ArcadeRules::awardBall(const LogicalBall& ball, int placeInCombo, int scorePerBall) {
    awardScore(placeInCombo * scorePerBall,
               placeInCombo > 1 ? nSCORE_EVENT_BALL_POTTED_COMBO : nSCORE_EVENT_BALL_POTTED,
               {ball.getXPosition(), ball.getYPosition()});
}

void ArcadeRules::finishRack() {
    // Whole seconds count: 12,900 ms left pay 12 * 100 = 1,200 points.
    awardScore(static_cast<int>(getTimeLeft() / second) * nSCORE_BONUS_PER_SECOND, nSCORE_EVENT_TIME_BONUS, {});
    m_nState = nSTATE_COUNTING_TIME_BONUS;
}

void ArcadeRules::finishShot(bool legal) {
    if (legal) {
        ++m_progress.legalShots;
    } else {
        m_nRackEndTime -= nTIME_PENALTY_FOUL;
        m_cCallback.foul();
    }
    giveTurnToThisPlayer();
}

TableUpdate ArcadeRules::makeRecord(int ruleSetId) const {
    return {m_nState, 0, 0, false, referee::describeBalls(m_cPoolTable), ruleSetId, {}};
}

std::int64_t ArcadeRules::getTimeLeft() const {
    return std::max<std::int64_t>(0, m_nRackEndTime - getTimer());
}

std::int64_t ArcadeRules::getAimTime() const {
    return m_progress.shotsMade == 0 ? 0 : m_progress.aimTime / m_progress.shotsMade;
}

std::string ArcadeRules::getAccuracy() const {
    if (m_progress.shotsMade == 0)
        return noStatistic;
    // Both casts to int round down: 2 legal shots out of 3 give 666 per mille and so "66%".
    const float perMille = static_cast<float>(m_progress.legalShots) / static_cast<float>(m_progress.shotsMade) * 1000;
    return logText(static_cast<int>(perMille) / 10, "%");
}

std::string ArcadeRules::getAimTimePerShot() const {
    if (m_progress.shotsMade == 0)
        return noStatistic;
    const std::int64_t seconds = getAimTime() / second;
    // An average of 65,000 ms reads "1:05"; the extra zero keeps the seconds two digits wide.
    return logText(seconds / 60, seconds % 60 < 10 ? ":0" : ":", seconds % 60);
}

} // namespace pool::logic
