/*
 * Sets up a quest's balls, then judges and scores the shot. The constructor turns the quest data
 * into the layout inherited from LayoutRules and copies it onto the table. wasShotLegal() scores
 * cushions, pockets, ball contacts and the goal, then counts allowed and forbidden contacts, and
 * verdict() decides from those results, so it must come last. The total is rebuilt for each shot,
 * while the partial scores live on until a failed shot clears them.
 */
#include "simulation/rules/QuestRules.h"

#include "simulation/SimulationLog.h"
#include "simulation/math/Fixed.h"
#include "simulation/rules/LogText.h"
#include "simulation/rules/Referee.h"
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/racks/BallPropertiesQuest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pool::logic {

QuestRules::QuestRules(Table& table, QuestData quest) : LayoutRules(table), m_cQuestData(std::move(quest)) {
    SimulationLog::info("setting balls off table...");
    // The quest may list fewer balls than the table has; the others stay off the table.
    for (LogicalBall& ball : table.getBalls())
        ball.setState(LogicalBall::nSTATE_OFF_TABLE);

    SimulationLog::info("parsing ball data...");
    std::vector<BallUpdate> layout;
    for (const QuestBallData& data : m_cQuestData.m_acBallData) {
        // The size before the insertion is the ball's number, so the order in the quest sets it:
        // the first entry becomes ball 0.
        const auto number = static_cast<int>(layout.size());
        layout.emplace_back(data.m_vXPos, data.m_vYPos, LogicalBall::nSTATE_IN_PLAY, number);
        SimulationLog::info(logText("parsed ball at index: ", number));
    }

    SimulationLog::info("parsing tableupdate data...");
    m_cTableUpdate = TableUpdate(0, 0, 0, false, std::move(layout), nRULES_QUEST, {});
    referee::copyBalls(table, m_cTableUpdate);
    for (const BallUpdate& entry : m_cTableUpdate.m_acBallUpdates)
        SimulationLog::info(logText("parsed tableupdate at index: ", entry.m_nNumber));
}

void QuestRules::Main() {
    QuestData quest;
    quest.m_vGoalX = 50;
    quest.m_vGoalRadius = 25;
    quest.m_nGoalAreas = 3;
    quest.m_acBallData = {{.m_bIsCueBall = true, .m_bIsGoalBall = true}, {.m_vYPos = 30}, {.m_vYPos = -30}};

    Table table(std::make_shared<EightByFourTableProperty>(),
                std::make_shared<BallPropertiesQuest>(std::make_shared<QuestData>(quest)));
    QuestRules rules(table, quest);
    // The ball lies 10 from the goal centre and the rings are about 8.33 wide, so it falls in the
    // second one and ring 1 is printed.
    referee::cueBall(table).spot(40, 0);
    rules.wasShotLegal();
    std::puts(logText("Ring: ", rules.getGoalRing()).c_str());
}

float QuestRules::distance(const LogicalBall& ball, const QuestData& quest) {
    const float dx = quest.m_vGoalX - static_cast<float>(ball.getXPosition());
    const float dy = quest.m_vGoalY - static_cast<float>(ball.getYPosition());
    return std::sqrt(dx * dx + dy * dy);
}

std::unique_ptr<Rules_i> QuestRules::cloneRuleset(Table& table, int /*state*/, int /*playerInTurn*/) const {
    // The clone's constructor lays the quest out on the given table, replacing the ball positions
    // there.
    return std::make_unique<QuestRules>(table, m_cQuestData);
}

void QuestRules::rackBalls() {
    // Moves nothing: the constructor has already placed the balls, and rack() restores them.
    SimulationLog::info("rackBalls");
}

TableUpdate QuestRules::getTableUpdate() const {
    // Describes the balls as they lie now, not the stored layout.
    return {0, 0, 0, false, referee::describeBalls(m_cPoolTable), nRULES_QUEST, {}};
}

int QuestRules::getGoalBallIndex() const {
    const auto& balls = m_cQuestData.m_acBallData;
    const auto goalBall = std::ranges::find_if(balls, &QuestBallData::m_bIsGoalBall);
    // The first flagged ball counts; a quest without one is judged by the cue ball.
    return goalBall == balls.end() ? 0 : static_cast<int>(goalBall - balls.begin());
}

int QuestRules::getBallHitCushionCount(const LogicalBall& ball) const {
    const auto byBall = [&ball](const BallCollision& contact) {
        return contact.getBall().getNumber() == ball.getNumber();
    };
    return static_cast<int>(std::ranges::count_if(m_cPoolTable.getShotResults().getCushionCollisions(), byBall));
}

int QuestRules::getBallMovedCounter(const LogicalBall& ball) const {
    const auto withBall = [&ball](const BallBallCollision& contact) { return contact.ballCollided(ball); };
    return static_cast<int>(std::ranges::count_if(m_cPoolTable.getShotResults().getBallCollisions(), withBall));
}

int QuestRules::wasShotLegal() {
    logShotResults();
    const ShotResults& shot = m_cPoolTable.getShotResults();
    const QuestData& quest = m_cQuestData;

    m_nScore = 0;
    scoreContacts(m_cCushions, "cushion", shot.getCushionCollisions().size(), quest.m_nMinimumRequiredCushionContacts,
                  quest.m_nCushionContactScore);
    scoreContacts(m_cPockets, "pocket", shot.getPocketCollisions().size(), quest.m_nMinimumRequiredPocketedBalls,
                  quest.m_nBallPocketScore);
    scoreContacts(m_cBallsHit, "ball", shot.getBallCollisions().size(), quest.m_nMinimumRequiredBallBallContacts,
                  quest.m_nBallBallContactScore);
    scoreGoal();
    countContacts();
    return verdict();
}

void QuestRules::scoreContacts(Tally& tally, const char* kind, std::size_t contacts, int minimum, int scoreEach) {
    const auto count = static_cast<int>(contacts);
    // Takes the contacts of all balls, permitted or not, while verdict() compares the permitted
    // ones. With a minimum of 2, two cushion hits by a forbidden ball set this flag, yet the quest
    // fails.
    tally.reached = count >= minimum;
    if (!tally.reached) {
        SimulationLog::info(logText(kind, " collision requirement failed!"));
        return;
    }
    // Builds on earlier shots: 2 contacts at 10 points give 20, and 3 more on the next shot make
    // 50, all of which enters that shot's total.
    tally.score += scoreEach * count;
    m_nScore += tally.score;
}

void QuestRules::scoreGoal() {
    const float radius = m_cQuestData.m_vGoalRadius;
    const float away = distance(referee::ball(m_cPoolTable, getGoalBallIndex()), m_cQuestData);
    SimulationLog::info(logText("Distance: ", away));

    m_bGoalReached = away <= radius;
    m_nGoalRing = m_bGoalReached ? findRing(away) : -1;
    if (!m_bGoalReached)
        return;

    const float inside = radius - away;
    // The share is the square of the part of the radius left inside the edge: radius 16, 8 away
    // and a goal score of 1000 give 0.25 and 250 points. The test avoids dividing by a radius of
    // 0.
    const float share = radius > 0 ? (1 / (radius * radius)) * (inside * inside) : 0;
    m_nGoalScore += Fixed::fixedToInt(share * static_cast<float>(m_cQuestData.m_nGoalScore));
    SimulationLog::info(logText("Goal score: ", m_nGoalScore));
    m_nScore += m_nGoalScore;
}

int QuestRules::findRing(float distanceToGoal) const {
    const int rings = m_cQuestData.m_nGoalAreas;
    SimulationLog::info(logText("goal areas: ", rings));
    float outerEdge = 0;
    for (int ring = 0; ring < rings; ++ring) {
        SimulationLog::info(logText("distance index: ", ring));
        // Rings have equal width, and the edge moves outwards until it covers the distance. With
        // no rings the loop does not run, so nothing is divided by 0 and the answer is -1.
        outerEdge += m_cQuestData.m_vGoalRadius / static_cast<float>(rings);
        if (distanceToGoal <= outerEdge) {
            SimulationLog::info(logText("distance found: ", ring));
            return ring;
        }
    }
    return -1;
}

// The two counts use different units: three contacts add 3 to legal for an allowed ball, but only
// 1 to illegal for a forbidden one.
void QuestRules::Tally::countBall(bool allowed, int contacts) {
    if (allowed)
        legal += contacts;
    else if (contacts > 0)
        ++illegal;
}

void QuestRules::countContacts() {
    // Just these two counts start afresh; scoreContacts() has already set score and reached for
    // this shot, and they must survive.
    for (Tally* tally : {&m_cBallsHit, &m_cCushions, &m_cPockets})
        tally->legal = tally->illegal = 0;

    int number = 0;
    for (const QuestBallData& data : m_cQuestData.m_acBallData) {
        // The number advances with the quest entries, matching the numbering in the constructor.
        const LogicalBall& ball = referee::ball(m_cPoolTable, number++);
        m_cBallsHit.countBall(data.m_bBallBallContactAllowed, getBallMovedCounter(ball));
        m_cCushions.countBall(data.m_bCushionContactAllowed, getBallHitCushionCount(ball));
        m_cPockets.countBall(data.m_bPocketContactAllowed, m_cPoolTable.getShotResults().isBallPocketed(ball) ? 1 : 0);
    }
}

int QuestRules::verdict() {
    const bool enoughBalls = m_cBallsHit.legal >= m_cQuestData.m_nMinimumRequiredBallBallContacts;
    const bool enoughCushions = m_cCushions.legal >= m_cQuestData.m_nMinimumRequiredCushionContacts;
    const bool enoughPockets = m_cPockets.legal >= m_cQuestData.m_nMinimumRequiredPocketedBalls;
    // One forbidden contact fails the quest, however good the rest.
    const bool clean = m_cBallsHit.illegal == 0 && m_cCushions.illegal == 0 && m_cPockets.illegal == 0;
    const bool cleared = m_bGoalReached && clean && enoughBalls && enoughCushions && enoughPockets;

    if (!cleared) {
        SimulationLog::info(logText("m_nGoalScore reached: ", m_bGoalReached, " illegalpockets: ", m_cPockets.illegal,
                                    " illegalballshit: ", m_cBallsHit.illegal,
                                    " illegalcushions: ", m_cCushions.illegal, " minimum balls hit: ", enoughBalls,
                                    " minimum cushion contact: ", enoughCushions, " minimum pockets: ", enoughPockets));
        m_nGoalScore = m_cBallsHit.score = m_cCushions.score = m_cPockets.score = 0;
    }
    SimulationLog::info(logText("required cushions: ", m_cQuestData.m_nMinimumRequiredCushionContacts,
                                " number of cushions: ", m_cCushions.legal));
    return cleared ? nQUEST_CLEARED : nQUEST_FAILED;
}

} // namespace pool::logic
