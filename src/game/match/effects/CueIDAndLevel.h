#pragma once

#include <cstdint>

namespace quorvel {

/// The cue whose effect a pocket plays.
struct CueIDAndLevel {
    std::int64_t m_nCueID = 1;
    int m_nLevel = 1;
};

} // namespace quorvel
