// The kinds of movement on the league ladder that are announced to the player.
#pragma once

namespace quorvel {

enum class PromotionType { None = 0, FirsTime = 1, Succeeding = 2, Stagnant = 3, Demotion = 4, Promotion = 5 };

} // namespace quorvel
