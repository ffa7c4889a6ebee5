#pragma once

#include <cstdint>

namespace quorvel {

/// The games that a match can be.
struct GameIDs {
    static constexpr std::int64_t nGAME_ID_9_BALL = 1;
    static constexpr std::int64_t nGAME_ID_8_BALL = 2;
    static constexpr std::int64_t nGAME_ID_SNOOKER = 3;
    static constexpr std::int64_t nGAME_ID_CHINESE_8_BALL = 4;
    static constexpr std::int64_t nGAME_ID_ARCADE = 5;
};

} // namespace quorvel
