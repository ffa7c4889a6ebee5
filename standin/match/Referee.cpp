/*
 * Plays each shot on a table of its own and judges the clients' reports against it. A shot is
 * checked with isPossible, then play runs it to rest and stores the outcome, from which winner and
 * confirms draw their answers until the next shot. Players are the indices 0 and 1 throughout, and
 * the tallies are kept in that order.
 */
#include "standin/match/Referee.h"

#include "simulation/rules/RulesFactory.h"
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/racks/BallProperties8Ball.h"
#include "simulation/table/racks/BallProperties9Ball.h"

namespace standin {

using namespace pool::logic;

namespace {

constexpr double maxPower = 1000;
constexpr double maxAngle = 1000;
constexpr double maxCoordinate = 200;

std::shared_ptr<BallProperties_i> ballsFor(int rules) {
    if (rules == Rules_i::nRULES_NINE_BALL)
        return std::make_shared<BallProperties9Ball>();
    return std::make_shared<BallProperties8Ball>();
}

} // namespace

// The table is built before the rules, which take it as an argument; the members must stay
// declared in that order.
Referee::Referee(int rules, int breaker)
    : m_table(std::make_shared<EightByFourTableProperty>(), ballsFor(rules), Table::Form::Fast),
      m_rules(makeRules(rules, m_table)) {
    if (!m_rules)
        throw std::invalid_argument(fmt::format("No two players can play rule set {}", rules));
    m_rules->newGame(static_cast<int>(m_tallies.size()));
    m_rules->rackBalls();
    m_rules->giveTurnTo(breaker);
    // Passes the racked table through the same update that a client applies, so that both begin
    // from the same numbers.
    adopt(table());
}

bool Referee::isPossible(const quorvel::ShotRecord& shot) {
    // Written so that a NaN fails.
    const auto within = [](double value, double limit) { return std::abs(value) <= limit; };
    return shot.actualPower > 0 && shot.actualPower <= maxPower && within(shot.angle, maxAngle) &&
           within(shot.actualEnglishX, 1) && within(shot.actualEnglishY, 1) && within(shot.cueBallX, maxCoordinate) &&
           within(shot.cueBallY, maxCoordinate);
}

Millis Referee::play(const quorvel::ShotRecord& shot) {
    // Taken before the shot, because the rules may name another player in turn afterwards.
    Tally& tally = m_tallies.at(static_cast<std::size_t>(playerInTurn()));
    const int ballsBefore = objectBallsInPlay();

    // The shooter places the cue ball before every shot, which can nudge one that touches another ball.
    LogicalBall& cueBall = *m_table.getCueBall();
    // Unless the cue ball may be moved, the position in the shot is ignored and the server's own
    // is used.
    const bool inHand = cueBall.getMovable();
    m_table.respotBall(cueBall, inHand ? shot.cueBallX : cueBall.getXPosition(),
                       inHand ? shot.cueBallY : cueBall.getYPosition(), Table::nRESPOT_RULE_FIND_BEST_FIT);
    // The clients hold these four as floats.
    m_table.takeShot(static_cast<float>(shot.actualPower), static_cast<float>(shot.angle),
                     static_cast<float>(shot.actualEnglishX), static_cast<float>(shot.actualEnglishY));
    const int slices = m_table.runToRest();
    m_outcome = m_rules->wasShotLegal();

    // With 9 object balls before the shot and 7 after it, 2 are added to the total, but the streak
    // grows by 1, as it counts shots.
    const int pocketed = ballsBefore - objectBallsInPlay();
    tally.ballsPocketed += pocketed;
    tally.streak = pocketed > 0 ? tally.streak + 1 : 0;
    tally.bestStreak = std::max(tally.bestStreak, tally.streak);
    return slices * PoolConstants_i::nTIME_SLICE_IN_MILLIS;
}

void Referee::timeOut() {
    m_rules->timeout(table());
}

bool Referee::confirms(const quorvel::OutcomeRecord& report, const std::array<Id, 2>& players) const {
    // Once the game is decided here, the report has to name the right winner by account id, and
    // its table is not compared. Otherwise the next player is compared by index.
    if (const std::optional<int> index = winner())
        return report.isGameOver() && report.winnerIDs.size() == 1 &&
               report.winnerIDs.front() == players.at(static_cast<std::size_t>(*index));

    // Exactly: a difference within the record's tolerance would grow with the next shot.
    const TableUpdate own = table();
    return !report.isGameOver() && report.nextTurnOwner == playerInTurn() &&
           report.table.getBallUpdates().size() == own.getBallUpdates().size() && own.compareTo(report.table) &&
           report.table.getRulesetSpecificStates() == own.getRulesetSpecificStates();
}

std::optional<int> Referee::winner() const {
    // Rests on the outcome that play stored last; a timeout does not change it.
    return m_rules->endsGame(m_outcome) ? std::optional(m_rules->getWinnerIndex()) : std::nullopt;
}

int Referee::objectBallsInPlay() const {
    // The cue ball is taken off the count only while it is in play, so pocketing it does not pass
    // for an object ball.
    return m_table.getBallsOnTable() - (m_table.getCueBall()->isInPlay() ? 1 : 0);
}

} // namespace standin
