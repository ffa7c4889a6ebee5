// How one kind of aim input changed over one packing interval.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

/// The two values are angle (radians) and power for a cue movement, and x and y otherwise. The times are
/// milliseconds from the earliest start in the same pack.
struct AimEvent {
    static constexpr std::uint8_t nAIM_EVENT_TYPE_CUE_MOVEMENT = 0;
    static constexpr std::uint8_t nAIM_EVENT_TYPE_ENGLISH = 1;
    static constexpr std::uint8_t nAIM_EVENT_TYPE_DRAG = 2;
    static constexpr std::size_t typeCount = 3;

    std::uint8_t m_nAimEventType = nAIM_EVENT_TYPE_CUE_MOVEMENT;
    std::int32_t m_nStartTimestamp = 0;
    double m_vStartDouble1 = 0;
    double m_vStartDouble2 = 0;
    std::int32_t m_nStopTimestamp = 0;
    double m_vStopDouble1 = 0;
    double m_vStopDouble2 = 0;
    std::int64_t m_nCueID = 1; ///< Travels only with a cue movement.

    std::string getDebugString() const;
    std::string getCode() const;

    void layout(auto& wire) {
        wire(m_nAimEventType, m_nStartTimestamp, m_vStartDouble1, m_vStartDouble2, m_nStopTimestamp, m_vStopDouble1,
             m_vStopDouble2);
        if (m_nAimEventType == nAIM_EVENT_TYPE_CUE_MOVEMENT)
            wire(m_nCueID);
    }
    bool operator==(const AimEvent&) const = default;
};

} // namespace quorvel
