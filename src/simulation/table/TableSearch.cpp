// The search for the next contact. Of two contacts at the same time the one found first wins, so balls and edges must
// be visited in their order.

#include "simulation/table/PoolMath.h"
#include "simulation/table/Table.h"

#include <algorithm>
#include <cmath>

namespace pool::logic {
namespace {

/// Covers the rounding of a contact time many times over, so that skipping distant pairs never changes a result.
constexpr double sweepMargin = 0.01;

} // namespace

inline void Table::searchPair(LogicalBall& ball, LogicalBall& other, Search& search) {
    const double time = PoolMath::ballBallCollisionTime(ball, other, search.horizon);
    if (time < search.horizon)
        search = {time,
                  Contact{BallBallCollision(ball, other, time, (ball.m_cVelocity - other.m_cVelocity).getLength())}};
}

inline bool Table::staysClearOfCushions(const LogicalBall& ball, double seconds) const {
    const Rect2D& bounds = m_cTableCollisionBounds;
    const double r = ball.m_nRadius;
    const auto [x, y] = ball.m_cPosition;
    const double endX = x + ball.m_cVelocity.m_nX * seconds;
    const double endY = y + ball.m_cVelocity.m_nY * seconds;
    return Fixed::min(x, endX) >= bounds.m_nX + r && Fixed::max(x, endX) <= bounds.getRight() - r &&
           Fixed::min(y, endY) >= bounds.m_nY + r && Fixed::max(y, endY) <= bounds.getBottom() - r;
}

inline void Table::searchSurroundings(LogicalBall& ball, Search& search) {
    const bool inPocket = ball.m_nState == LogicalBall::nSTATE_IN_POCKET;
    if (staysClearOfCushions(ball, search.horizon)) {
        if (inPocket)
            settle(ball);
        return;
    }

    // The pulls act once per search, with the horizon as it stands, and not once per slice. Peers do the same.
    if (inPocket) {
        const double pull = PoolConstants_i::vBALL_IN_POCKET_SPEED * search.horizon;
        ball.m_cVelocity.add(-ball.m_cPosition.m_nX * pull, -ball.m_cPosition.m_nY * pull);
    } else if (ball.isInPlay() && ball.m_nClassification != LogicalBall::BALL_CLASSIFICATION_VIRTUAL) {
        pullTowardsPockets(ball, search.horizon);
    }
    if (ball.isMoving())
        searchCushions(ball, search);
}

std::optional<Contact> Table::findFirstCollision(double horizon) {
    Search search{horizon, {}};
    const std::size_t count = m_cBalls.size();
    m_sweeps.resize(count);
    m_movers.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const LogicalBall& ball = m_cBalls[i];
        const double travel = (std::fabs(ball.m_cVelocity.m_nX) + std::fabs(ball.m_cVelocity.m_nY)) * horizon;
        m_sweeps[i] = ball.m_nRadius + travel + sweepMargin;
        if (ball.isInPlay() && ball.isMoving())
            m_movers.push_back(i);
    }
    auto mover = m_movers.begin();
    for (std::size_t i = 0; i < count; ++i) {
        LogicalBall& ball = m_cBalls[i];
        if (!ball.getOnTable())
            continue;
        const auto consider = [&](std::size_t j) {
            LogicalBall& other = m_cBalls[j];
            const Vector2 offset = other.m_cPosition - ball.m_cPosition;
            const double reach = m_sweeps[i] + m_sweeps[j];
            if (offset.dotProduct(offset) < reach * reach && other.isInPlay()) [[unlikely]]
                searchPair(ball, other, search);
        };
        if (mover != m_movers.end() && *mover == i) {
            ++mover;
            for (std::size_t j = i + 1; j < count; ++j)
                consider(j);
        } else if (ball.isInPlay()) {
            std::for_each(mover, m_movers.end(), consider);
        }
        searchSurroundings(ball, search);
    }
    return search.first;
}

std::optional<Contact> Table::findFirstCollisionBall(LogicalBall& ball, double horizon) {
    Search search{horizon, {}};
    if (ball.isInPlay()) {
        for (auto i = static_cast<std::size_t>(ball.m_nNumber + 1); i < m_cBalls.size(); ++i) {
            if (m_cBalls[i].isInPlay())
                searchPair(ball, m_cBalls[i], search);
        }
    }
    searchSurroundings(ball, search);
    return search.first;
}

void Table::searchCushions(LogicalBall& ball, Search& search) const {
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
        if (distance < pocketRadius)
            ball.m_cVelocity.add(offset.m_nX * pull, offset.m_nY * pull);
        if (distance < pocketRadius && distance < ball.m_nRadius) {
            ball.setState(LogicalBall::nSTATE_IN_POCKET);
            m_cShotResults.ballPocketed({ball, index, 0, ball.getVelocityLength()});
            const TableBallEvent event(TableBallEvent::BALL_ENTERED_POCKET, ball, index);
            m_cEventDispatcher.dispatchEvent(event);
            if (m_cBallEnteredPocketCallback)
                m_cBallEnteredPocketCallback->ballEnteredPocket(event);
        }
    }
}

void Table::settle(LogicalBall& ball) {
    ball.setState(LogicalBall::nSTATE_POCKETED);
    ball.stopMoving();
    m_cEventDispatcher.dispatchEvent(TableBallEvent(TableBallEvent::BALL_POCKETED, ball));
}

} // namespace pool::logic
