#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct ShopOfferRecord;

/// One thing that the server sells: a cue case or a currency pack, with its price, period and divisions.
struct ShopOffer {
    std::int64_t m_nShopOfferID = 0;
    std::string m_cLogicalName{};
    int m_nOrder = 0;
    /// 0 for a permanent offer.
    std::int64_t m_nDuration = 0;
    int m_nSubOrder = 0;
    int m_nCover = 0;
    std::string m_cPlayStoreID{};
    std::string m_cAppStoreID{};
    int m_nCost = 0;
    /// A `CurrencyType`; for real money the store knows the price.
    std::int16_t m_nCurrencyID = 0;
    std::int64_t m_nStartTime = 0;
    std::int64_t m_nStopTime = 0;
    std::int64_t m_nMinDivisionRequirement = 0;
    std::int64_t m_nMaxDivisionRequirement = 0;
    /// Negative for a currency pack, which gives its gold or gems instead.
    std::int64_t m_nCueCaseID = 0;
    int m_nGemAmount = 0;
    int m_nGoldAmount = 0;

    static ShopOffer from(const ShopOfferRecord& record);

    std::int64_t getShopOfferID() const { return m_nShopOfferID; }
    const std::string& getLogicalName() const { return m_cLogicalName; }
    int getOrder() const { return m_nOrder; }
    std::int64_t getDuration() const { return m_nDuration; }
    int getSubOrder() const { return m_nSubOrder; }
    int getCover() const { return m_nCover; }
    const std::string& getPlayStoreID() const { return m_cPlayStoreID; }
    const std::string& getAppStoreID() const { return m_cAppStoreID; }
    int getCost() const { return m_nCost; }
    int getCurrencyID() const { return m_nCurrencyID; }
    std::int64_t getStartTime() const { return m_nStartTime; }
    std::int64_t getStopTime() const { return m_nStopTime; }
    std::int64_t getMinDivisionRequirement() const { return m_nMinDivisionRequirement; }
    std::int64_t getMaxDivisionRequirement() const { return m_nMaxDivisionRequirement; }
    std::int64_t getCueCaseID() const { return m_nCueCaseID; }
    int getGemAmount() const { return m_nGemAmount; }
    int getGoldAmount() const { return m_nGoldAmount; }
};

} // namespace quorvel
