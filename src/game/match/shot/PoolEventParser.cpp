/*
 * Keeps the counts of a game from shot starts and table events. newGame chooses the rules and
 * makes a tracker for each ball; takeShot or timeOut then opens a shot, consumeEvent adds contacts
 * and pots, and shotDone closes it. Shots and total pots are credited to the player whom the rules
 * have in turn, while the streak and turn counts follow the playerIndex passed in.
 */
#include "game/match/shot/PoolEventParser.h"

#include "simulation/rules/EightBallRules.h"
#include "simulation/rules/HalbrinRules.h"
#include "simulation/rules/NineBallRules.h"
#include "simulation/table/Table.h"

namespace quorvel {

using namespace pool::logic;

namespace {

template <class Kind>
bool is(const Rules_i* rules) {
    return dynamic_cast<const Kind*>(rules) != nullptr;
}

int entryOrZero(const std::array<int, 2>& counts, int index) {
    return index >= 0 && index < std::ssize(counts) ? counts.at(index) : 0;
}

} // namespace

void PoolEventParser::newGame(const Rules_i* rules) {
    // Null or other rules leave m_cRules null, and takeShot, timeOut, consumeEvent and shotDone
    // then do nothing.
    m_cRules = is<EightBallRules>(rules) || is<NineBallRules>(rules) || is<HalbrinRules>(rules) ? rules : nullptr;
    m_acEventTrackers.clear();
    // Trackers are later looked up by ball number, so the table must list its balls as 0, 1, 2 and
    // so on.
    if (m_cRules)
        for (const LogicalBall& ball : m_cRules->getTable().getBalls())
            m_acEventTrackers.emplace_back(ball.getNumber());
    // No player's index, so the first shot counts as a change of player and clears the shot and
    // turn counts.
    m_nCurrentPlayerIndex = -1;
    m_anShotsTaken = m_anTotalBallsPocketed = {};
}

void PoolEventParser::takeShot(int playerIndex) {
    if (!m_cRules)
        return;
    ++m_anShotsTaken.at(m_cRules->getPlayerInTurn());
    beginShot(playerIndex);
}

void PoolEventParser::timeOut(int playerIndex) {
    if (m_cRules)
        beginShot(playerIndex);
}

void PoolEventParser::beginShot(int playerIndex) {
    const bool samePlayer = std::exchange(m_nCurrentPlayerIndex, playerIndex) == playerIndex;
    // Reads the last shot's pots, so it must run before they are cleared below. For a player who
    // pots on two shots running the streak goes 0, 1, 2, 3: shotDone adds one after each pot, and
    // this adds one between them.
    if (samePlayer && m_nBallsPocketedInThisShot > 0)
        ++m_nCosecutiveShotsWithBallsPocketed;
    else
        m_nCosecutiveShotsWithBallsPocketed = 0;
    if (!samePlayer)
        m_nBallsPocketedThisTurn = 0;
    m_nBallsPocketedInThisShot = 0;
    m_contactsTracked = 0;
    for (PoolEventTracker& each : m_acEventTrackers)
        each.reset();
}

void PoolEventParser::shotDone() {
    if (m_cRules && m_nBallsPocketedInThisShot > 0)
        ++m_nCosecutiveShotsWithBallsPocketed;
}

void PoolEventParser::consumeEvent(const PoolEvent& event) {
    if (!m_cRules)
        return;
    if (dynamic_cast<const TableCollisionEvent*>(&event))
        trackContacts();
    const auto* ballEvent = dynamic_cast<const TableBallEvent*>(&event);
    if (ballEvent && ballEvent->getEventType() == TableBallEvent::BALL_ENTERED_POCKET)
        countPocketed(ballEvent->getBall());
}

// A collision event holds only the forces; the table's record of the shot says which balls met.
void PoolEventParser::trackContacts() {
    const auto& contacts = m_cRules->getTable().getShotResults().getBallCollisions();
    // Continues where the last event left off, so a contact is registered once per shot. With two
    // read and three recorded, only the third is new.
    for (; m_contactsTracked < contacts.size(); ++m_contactsTracked) {
        const int a = contacts[m_contactsTracked].getBallA().getNumber();
        const int b = contacts[m_contactsTracked].getBallB().getNumber();
        m_acEventTrackers.at(a).registerBallBallCollision(b);
        m_acEventTrackers.at(b).registerBallBallCollision(a);
    }
}

void PoolEventParser::countPocketed(const LogicalBall& ball) {
    m_acEventTrackers.at(ball.getNumber()).setBallPocketed();
    // Ball 0 is marked as pocketed but adds to no count.
    if (ball.getNumber() == 0)
        return;
    ++m_anTotalBallsPocketed.at(m_cRules->getPlayerInTurn());
    if (isShootersOwn(ball))
        ballPocketed(ball.getNumber(), ++m_nBallsPocketedInThisShot, ++m_nBallsPocketedThisTurn);
}

bool PoolEventParser::isShootersOwn(const LogicalBall& ball) const {
    // Under nine-ball every ball is the shooter's own; under the third rule set none is, so only
    // the totals grow.
    if (!is<EightBallRules>(m_cRules))
        return is<NineBallRules>(m_cRules);
    const int group = m_cRules->getBallSets().at(m_cRules->getPlayerInTurn());
    // While the shooter has no group yet, any ball counts as their own.
    return group == EightBallRules::nBALLS_NONE || group == ball.getClassification();
}

int PoolEventParser::getBallsPocketed(int playerIndex) const {
    return entryOrZero(m_anTotalBallsPocketed, playerIndex);
}

int PoolEventParser::getShotsTaken(int playerIndex) const {
    return entryOrZero(m_anShotsTaken, playerIndex);
}

const PoolEventTracker& PoolEventParser::tracker(int ballNumber) const {
    return m_acEventTrackers.at(ballNumber);
}

} // namespace quorvel
