/*
 * Formats a ball's position, state and number as one log line, without its two movable flags.
 */
#include "simulation/rules/BallUpdate.h"

#include "simulation/rules/LogText.h"

namespace pool::logic {

std::string BallUpdate::getDebugString() const {
    return logText("[BALLUPDATE]{ m_nX=", m_nX, ", m_nY=", m_nY, ", m_nState=", m_nState, ", m_nNumber=", m_nNumber,
                   " }");
}

} // namespace pool::logic
