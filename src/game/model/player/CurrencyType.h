#pragma once

#include <cstdint>

namespace quorvel {

/// The currency ids of the lounge. Only gold (`Chips`) and gems carry a balance.
enum class CurrencyType : std::int16_t {
    None = -1,
    Max = 0,
    Chips = 1,
    Gems = 2,
    EightBall = 3,
    NineBall = 4,
    Real = 5
};

} // namespace quorvel
