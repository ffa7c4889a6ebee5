// What the lounge tells about balances, shop offers and daily rewards.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// The currency id is 16 bits wide here, as it is in ShopOfferRecord and WagerRecord; the balance
// itself is 64 bits.
struct BalanceRecord {
    std::int16_t currencyID = 0;
    std::int64_t balance = 0;

    void layout(auto& wire) { wire(currencyID, balance); }
    bool operator==(const BalanceRecord&) const = default;
};

struct ShopOfferRecord {
    std::int64_t shopOfferID = 0;
    std::string logicalName{};
    std::int32_t order = 0;
    std::int64_t duration = 0;
    std::int32_t subOrder = 0;
    std::int32_t cover = 0;
    std::string playStoreID{};
    std::string appStoreID{};
    std::int32_t cost = 0;
    std::int16_t currencyID = 0;
    std::int64_t startTime = 0;
    std::int64_t stopTime = 0;
    std::int64_t minDivisionRequirement = 0;
    std::int64_t maxDivisionRequirement = 0;
    std::int64_t cueCaseID = 0;
    std::int32_t gemAmount = 0;
    std::int32_t goldAmount = 0;

    // The five values from startTime to cueCaseID share one type, as do the two store ids.
    // Swapping neighbours would still compile but would put values in the wrong fields.
    void layout(auto& wire) {
        wire(shopOfferID, logicalName, order, duration, subOrder, cover, playStoreID, appStoreID, cost, currencyID,
             startTime, stopTime, minDivisionRequirement, maxDivisionRequirement, cueCaseID, gemAmount, goldAmount);
    }
    bool operator==(const ShopOfferRecord&) const = default;
};

/// A reward that is neither gems nor gold is cards of the cue.
struct DailyRewardRecord {
    std::int64_t cueID = 0;
    bool gems = false;
    bool gold = false;
    std::int32_t amount = 0;
    std::int32_t order = 0;

    // All five fields travel whichever kind of reward it is, so cueID is present even when gems or
    // gold is set.
    void layout(auto& wire) { wire(cueID, gems, gold, amount, order); }
    bool operator==(const DailyRewardRecord&) const = default;
};

// Starts with the same four fields as DailyRewardRecord, but then carries currentRewardIndex where
// the other has order, and adds a 64-bit time. One cannot be read as the other.
struct DailyRewardClaimRecord {
    std::int64_t cueID = 0;
    bool gems = false;
    bool gold = false;
    std::int32_t amount = 0;
    std::int32_t currentRewardIndex = 0;
    std::int64_t millisTillNextReward = 0;

    void layout(auto& wire) { wire(cueID, gems, gold, amount, currentRewardIndex, millisTillNextReward); }
    bool operator==(const DailyRewardClaimRecord&) const = default;
};

} // namespace quorvel
