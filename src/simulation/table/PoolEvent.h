#pragma once

#include "simulation/table/Collision.h"

#include <string_view>
#include <utility>
#include <vector>

namespace pool::logic {

/// Something that a ball or the table tells the match client. Type texts are the constants of the sender.
struct PoolEvent {
    /// Empty for a change of state and for the derived events, which carry their own type.
    std::string_view m_cEvent;
    int m_nNewState = 0;
    int m_nOldState = 0;

    PoolEvent() = default;
    explicit PoolEvent(std::string_view type) : m_cEvent(type) {}
    PoolEvent(int oldState, int newState) : m_nNewState(newState), m_nOldState(oldState) {}
    virtual ~PoolEvent() = default;

    std::string_view getEvent() const { return m_cEvent; }
    int getNewState() const { return m_nNewState; }
    int getOldState() const { return m_nOldState; }
};

struct TableBallEvent : PoolEvent {
    static constexpr std::string_view BALL_ENTERED_POCKET = "ballEnteredPocket";
    static constexpr std::string_view BALL_POCKETED = "ballPocketed";

    LogicalBall* m_cBall;
    /// The index of the pocket entered, otherwise -1.
    int m_nValue;
    std::string_view m_cEventType;

    TableBallEvent(std::string_view type, LogicalBall& ball, int value = -1)
        : m_cBall(&ball), m_nValue(value), m_cEventType(type) {}

    std::string_view getEventType() const { return m_cEventType; }
    LogicalBall& getBall() const { return *m_cBall; }
    int getValue() const { return m_nValue; }
};

/// The contacts of one kind since the table last flushed them.
struct TableCollisionEvent : PoolEvent {
    static constexpr std::string_view BALL_BALL_COLLISION = "tableBallBallCollision";
    static constexpr std::string_view BALL_CUSHION_COLLISION = "tableBallCushionCollision";

    std::vector<Collision> m_cCollisions;
    std::string_view m_cEventType;

    explicit TableCollisionEvent(std::string_view type, std::vector<Collision> collisions = {})
        : m_cCollisions(std::move(collisions)), m_cEventType(type) {}

    std::string_view getEventType() const { return m_cEventType; }
    const std::vector<Collision>& getCollisions() const { return m_cCollisions; }
};

} // namespace pool::logic
