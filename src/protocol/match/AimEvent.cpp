/*
 * Turns an aim event into text in two forms, a labelled line and a constructor-style expression.
 * Both list the same eight values in the same order and leave the event unchanged.
 */
#include "protocol/match/AimEvent.h"

#include <fmt/core.h>

#include <array>

namespace quorvel {

std::string AimEvent::getDebugString() const {
    // Indexed by the event type, so the order must follow AimEvent's constants 0, 1 and 2. A type
    // of 3 or more fails the size check below and prints UNKNOWN.
    constexpr std::array names{"nAIM_EVENT_TYPE_CUE_MOVEMENT", "nAIM_EVENT_TYPE_ENGLISH", "nAIM_EVENT_TYPE_DRAG"};
    return fmt::format("Type: {}, m_nStartTimestamp: {}, m_vStartDouble1: {}, m_vStartDouble2: {}, "
                       "m_nStopTimestamp: {}, m_vStopDouble1: {}, m_vStopDouble2: {}, m_nCueID: {}",
                       m_nAimEventType < names.size() ? names.at(m_nAimEventType) : "UNKNOWN", m_nStartTimestamp,
                       m_vStartDouble1, m_vStartDouble2, m_nStopTimestamp, m_vStopDouble1, m_vStopDouble2, m_nCueID);
}

std::string AimEvent::getCode() const {
    // The type appears as its number, and the cue id is printed for every type, even those that do
    // not send it.
    return fmt::format("new AimEvent( {}, {}, {}, {}, {}, {}, {}, {} )", m_nAimEventType, m_nStartTimestamp,
                       m_vStartDouble1, m_vStartDouble2, m_nStopTimestamp, m_vStopDouble1, m_vStopDouble2, m_nCueID);
}

} // namespace quorvel
