// The search for the next contact. Of two contacts at the same time the one found first wins, so balls and edges must
// be visited in their order.

#include "simulation/table/PoolMath.h"
#include "simulation/table/Table.h"

namespace pool::logic {

// The time found becomes the new horizon, so after a contact at 0.004 only an earlier one can
// replace it. The caller makes sure that `ball` is in play.
inline void Table::searchPair(LogicalBall& ball, LogicalBall& other, Search& search) {
    if (!other.isInPlay())
        return;
    const double time = PoolMath::ballBallCollisionTime(ball, other, search.horizon);
    if (time < search.horizon)
        search = {time,
                  Contact{BallBallCollision(ball, other, time, (ball.m_cVelocity - other.m_cVelocity).getLength())}};
}

// Testing the two ends of the straight path is enough, because a rectangle that holds both holds
// all between them. With the right side at 50 and a radius of 1, a ball at x = 48 with speed 200
// reaches 50 in 0.01, beyond 49, and is not clear.
inline bool Table::staysClearOfCushions(const LogicalBall& ball, double seconds) const {
    const Rect2D& bounds = m_cTableCollisionBounds;
    const double r = ball.m_nRadius;
    const auto [x, y] = ball.m_cPosition;
    const double endX = x + ball.m_cVelocity.m_nX * seconds;
    const double endY = y + ball.m_cVelocity.m_nY * seconds;
    return Fixed::min(x, endX) >= bounds.m_nX + r && Fixed::max(x, endX) <= bounds.getRight() - r &&
           Fixed::min(y, endY) >= bounds.m_nY + r && Fixed::max(y, endY) <= bounds.getBottom() - r;
}

void Table::searchSurroundings(LogicalBall& ball, Search& search) {
    const bool inPocket = ball.m_nState == LogicalBall::nSTATE_IN_POCKET;
    if (staysClearOfCushions(ball, search.horizon)) {
        // A ball in a pocket is done once its path lies wholly within the bounds; until then the
        // pull below draws it there.
        if (inPocket)
            settle(ball);
        return;
    }

    // The pulls act once per search, with the horizon as it stands, and not once per slice. Peers do the same.
    if (inPocket) {
        const double pull = PoolConstants_i::vBALL_IN_POCKET_SPEED * search.horizon;
        // The table's centre is the origin, so the negated position points to it: at (50, 25) the
        // velocity changes by (-50, -25) times the pull.
        ball.m_cVelocity.add(-ball.m_cPosition.m_nX * pull, -ball.m_cPosition.m_nY * pull);
    } else if (ball.isInPlay() && ball.m_nClassification != LogicalBall::BALL_CLASSIFICATION_VIRTUAL) {
        pullTowardsPockets(ball, search.horizon);
    }
    // Tested after the pulls, since they may have just set a resting ball in motion.
    if (ball.isMoving())
        searchCushions(ball, search);
}

std::optional<Contact> Table::findFirstCollision(double horizon) {
    Search search{horizon, {}};
    // A pocket pulls on a ball only after all its pairs have been tested, so the list holds for the whole search.
    const auto pairs = m_nearPairs.within(m_cBalls, horizon);
    // One iterator serves the whole loop, so the pairs must come sorted by their first index.
    auto pair = pairs.begin();
    std::size_t index = 0;
    for (LogicalBall& ball : m_cBalls) {
        for (; pair != pairs.end() && pair->first == index; ++pair) {
            // Pairs of a ball out of play are still stepped over. Otherwise the iterator would
            // stay behind the index and later balls would lose their pairs.
            if (ball.isInPlay())
                searchPair(ball, m_cBalls[pair->second], search);
        }
        // Nearly always the ball is out on the open cloth, and this spares the call.
        if (ball.isInPlay() ? !staysClearOfCushions(ball, search.horizon) : ball.getOnTable())
            searchSurroundings(ball, search);
        ++index;
    }
    return search.first;
}

// Tests every higher-numbered ball directly, without the list of near pairs. The number serves as
// the index into m_cBalls.
std::optional<Contact> Table::findFirstCollisionBall(LogicalBall& ball, double horizon) {
    Search search{horizon, {}};
    if (ball.isInPlay()) {
        for (auto i = static_cast<std::size_t>(ball.m_nNumber) + 1; i < m_cBalls.size(); ++i)
            searchPair(ball, m_cBalls[i], search);
    }
    searchSurroundings(ball, search);
    return search.first;
}

void Table::searchCushions(LogicalBall& ball, Search& search) const {
    // Each edge brings only its start point, because in a closed polygon its end is the start of
    // the next. The line is tested before the point and so wins a tie.
    for (const CushionEdge& edge : m_cushions->edges()) {
        if (const double time = PoolMath::ballLineCollisionTime(ball, edge, search.horizon); time < search.horizon)
            search = {time, Contact{BallLineCollision(ball, edge.theta, time, ball.getVelocityLength())}};
        if (const double time = PoolMath::ballPointCollisionTime(ball, edge.start, search.horizon);
            time < search.horizon)
            search = {time, Contact{BallPointCollision(ball, edge.start, time, ball.getVelocityLength())}};
    }
}

void Table::pullTowardsPockets(LogicalBall& ball, double seconds) {
    const std::span<const Point2D> pockets = m_cTableProperties->getPockets();
    const double pocketRadius = m_cTableProperties->getPocketRadius();
    const double pull = PoolConstants_i::vBALL_TOWARDS_POCKET_SPEED * seconds;
    for (int index = 0; index < std::ssize(pockets); ++index) {
        const Vector2 offset = Vector2(pockets[index].m_nX, pockets[index].m_nY) - ball.m_cPosition;
        const double distance = offset.getLength();
        // The pull grows with the distance from the pocket's centre and stops at its radius: an
        // offset of (1, 2) adds (1, 2) times the pull.
        if (distance < pocketRadius)
            ball.m_cVelocity.add(offset.m_nX * pull, offset.m_nY * pull);
        if (distance < pocketRadius && distance < ball.m_nRadius) {
            // The state and the shot result are set before anyone is told, so listeners already
            // find the ball counted as pocketed. They run in the middle of a search.
            ball.setState(LogicalBall::nSTATE_IN_POCKET);
            m_cShotResults.ballPocketed({ball, index, 0, ball.getVelocityLength()});
            const TableBallEvent event(TableBallEvent::BALL_ENTERED_POCKET, ball, index);
            m_cEventDispatcher.dispatchEvent(event);
            if (m_cBallEnteredPocketCallback)
                m_cBallEnteredPocketCallback->ballEnteredPocket(event);
        }
    }
}

// With this state moveBalls no longer counts the ball as moving, so the shot can come to its end.
void Table::settle(LogicalBall& ball) {
    ball.setState(LogicalBall::nSTATE_POCKETED);
    ball.stopMoving();
    m_cEventDispatcher.dispatchEvent(TableBallEvent(TableBallEvent::BALL_POCKETED, ball));
}

} // namespace pool::logic
