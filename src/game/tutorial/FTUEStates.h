#pragma once

namespace quorvel {

/// The steps of the tutorial. Each means what the view that acts at that number makes of it.
enum class FTUEStates {
    NONE,
    STATE_1,
    STATE_2,
    STATE_3,
    STATE_4,
    STATE_5,
    STATE_6,
    STATE_7,
    STATE_8,
    STATE_9,
    STATE_10,
    STATE_11,
    STATE_12,
    STATE_13,
    STATE_14,
    STATE_15,
    STATE_16,
    STATE_17,
};

constexpr FTUEStates nextState(FTUEStates state) {
    return static_cast<FTUEStates>(static_cast<int>(state) + 1);
}

} // namespace quorvel
