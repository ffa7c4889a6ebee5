#pragma once

#include "game/model/tools/EnumNames.h"

#include <algorithm>

namespace quorvel {

/// The rarity of a cue or a cue case.
enum class CueCategory { Common = 1, Uncommon = 2, Rare = 3, Epic = 4, Legendary = 5 };

/// The member's name, which is also its term; empty for a number that is no rarity.
inline std::string_view nameOf(CueCategory category) {
    static constexpr std::string_view names[] = {"", "Common", "Uncommon", "Rare", "Epic", "Legendary"};
    return nameAt(names, category);
}

/// The rarity nearest to a number from the server, which may name none.
constexpr CueCategory nearestCategory(int rarity) {
    return static_cast<CueCategory>(
        std::clamp(rarity, static_cast<int>(CueCategory::Common), static_cast<int>(CueCategory::Legendary)));
}

} // namespace quorvel
