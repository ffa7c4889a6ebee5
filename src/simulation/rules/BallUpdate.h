#pragma once

#include <string>

namespace pool::logic {

/// One ball of a table-state record, in centimetres from the table centre.
struct BallUpdate {
    BallUpdate() = default;
    BallUpdate(double x, double y, int state, int number) : m_nX(x), m_nY(y), m_nState(state), m_nNumber(number) {}
    BallUpdate(double x, double y, int state, int number, bool movable)
        : m_nX(x), m_nY(y), m_nState(state), m_nNumber(number), m_bMovable(movable), m_bHasMovable(true) {}

    double getXPosition() const { return m_nX; }
    double getYPosition() const { return m_nY; }
    int getState() const { return m_nState; }
    int getNumber() const { return m_nNumber; }
    bool getMovable() const { return m_bMovable; }
    bool getHasMovable() const { return m_bHasMovable; }

    void setPosition(double x, double y) {
        m_nX = x;
        m_nY = y;
    }
    void setMovable(bool movable) { m_bMovable = movable; }

    /// Unlike a plain copy, this one always counts its movable flag as given.
    BallUpdate getCopy() const { return {m_nX, m_nY, m_nState, m_nNumber, m_bMovable}; }
    std::string getDebugString() const;

    bool operator==(const BallUpdate&) const = default;

    double m_nX = 0;
    double m_nY = 0;
    int m_nState = 0; ///< The number of a ball state, as it travels on the wire.
    int m_nNumber = 0;
    bool m_bMovable = false;
    bool m_bHasMovable = false;
};

} // namespace pool::logic
