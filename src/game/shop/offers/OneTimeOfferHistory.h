#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

/// What the one-time offer engine remembers across runs.
struct OneTimeOfferHistory {
    int MinGlobalWager = 0;
    int MaxGlobalWager = 0;
    bool CeilingDone = false;
    bool FloorDone = false;
    int PlayerDivisionId = 0;
    /// Offers shown so far, and the place of the next one in the player's chunk.
    int Iteration = 0;
    int DidShow = 0;
    std::int64_t RoomIdMax = 0;
    /// How many wagers the raising room has; they are stored as empty objects, as nothing reads them.
    std::optional<std::size_t> Wagers;
    std::vector<std::int64_t> balanceHistory;
    std::int64_t HighestGold = 0;
    int GameCooldown = 0;

    nlohmann::ordered_json ToJson() const;
    /// None for a text that is empty, null or no history.
    static std::optional<OneTimeOfferHistory> FromJson(std::string_view text);
};

} // namespace quorvel
