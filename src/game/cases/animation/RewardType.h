#pragma once

namespace quorvel {

/// The kind of an animated reward card, which picks its group and its sounds.
enum class RewardType { Card = 0, Coins = 1, Diamonds = 2, Chips = 3 };

} // namespace quorvel
