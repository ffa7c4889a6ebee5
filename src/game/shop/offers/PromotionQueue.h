// The promotions that wait for the offer engine, as the preferences keep them across runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

/// One promotion that waits for the engine to be ready.
struct PromotionMovementData {
    int PlayerDivisionId = 0;
    int OldPlayerDivisionId = 0;
    int Iteration = 0;
    int DidShow = 0;
    std::int64_t RoomIdMax = 0;
    std::int64_t MaxWager = 0;
    std::string Key;
    std::vector<int> PromotionCache;
};

/// The queue as a JSON list.
std::string writePromotionQueue(const std::vector<PromotionMovementData>& queue);
/// The queue that `text` keeps; an entry that is no object is passed over, a member of the wrong kind or past its field
/// is 0. None for a text that is not a list.
std::optional<std::vector<PromotionMovementData>> readPromotionQueue(std::string_view text);

} // namespace quorvel
