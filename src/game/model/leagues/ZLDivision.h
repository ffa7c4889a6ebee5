// The rungs of the league ladder.
#pragma once

namespace quorvel {

enum class ZLDivision {
    None = 0,
    Iron = 1,
    Bronze = 2,
    Silver = 3,
    Gold = 4,
    Platinum = 5,
    MasterI = 6,
    MasterII = 7,
    MasterIII = 8,
    GrandmasterI = 9,
    GrandmasterII = 10,
    GrandmasterIII = 11,
};

/// The number by which the lounge and the value objects name a division.
constexpr int idOf(ZLDivision division) {
    return static_cast<int>(division);
}

} // namespace quorvel
