#pragma once

#include "game/model/shop/ShopOffer.h"
#include "game/model/tools/Listeners.h"

#include <optional>

namespace quorvel {

/// A reply may also carry a number that has no name here.
enum class BuyShopOfferFailedReason : std::uint8_t {
    nBUY_SHOP_OFFER_FAILED_UNKNOWN_OFFER = 1,
    nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GEMS = 2,
    nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GOLD = 3,
    nBUY_SHOP_OFFER_FAILED_VALIDATION_FAILED = 4,
    nBUY_SHOP_OFFER_FAILED_ALREADY_PROCESSED = 5,
    nBUY_SHOP_OFFER_FAILED_ALREADY_PROCESSING = 6,
    nBUY_SHOP_OFFER_FAILED_UNKNOWN_REASON = 7,
    nBUY_SHOP_OFFER_FAILED_UNSUPPORTED_STORE = 8,
};

class BuyShopOfferCallback_i {
public:
    virtual void buyShopOfferFailed(std::int64_t shopOfferID, BuyShopOfferFailedReason reason) = 0;
    virtual void buyShopOfferOK(std::int64_t shopOfferID, std::int64_t cueCaseID, int gemAmount, int goldAmount) = 0;

protected:
    ~BuyShopOfferCallback_i() = default;
};

class PeekShopOfferCallback_i {
public:
    virtual void peekShopOfferOK(const ShopOffer& offer) = 0;
    virtual void peekShopOfferFailed(std::int64_t shopOfferID) = 0;

protected:
    ~PeekShopOfferCallback_i() = default;
};

/// The server's latest list of offers, unfiltered, and the requests to buy or peek one.
class ShopManager : public Tracked {
public:
    ShopManager();
    static ShopManager& getShopManager();

    /// Nothing until the first list has arrived.
    const std::optional<std::vector<ShopOffer>>& getShopOffers() const { return m_acShopOffers; }

    /// Every answer goes to the latest caller.
    void buyShopOffer(std::int64_t shopOfferID, AnswerListener<BuyShopOfferCallback_i> callback,
                      const std::string& storeKey = {}, const std::string& transactionID = {},
                      const std::string& payload = {});

    /// The caller subscribes to the hub for the answer, and may pass it on through the two functions below.
    void peekShopOffer(std::int64_t shopOfferID, Listener<PeekShopOfferCallback_i> callback);
    void peekShopOfferOK(const ShopOfferRecord& offer) const;
    void peekShopOfferFailed(std::int64_t shopOfferID) const;

private:
    void addShopOffers(const std::vector<ShopOfferRecord>& offers);
    void buyShopOfferOK(std::int64_t shopOfferID, std::int64_t cueCaseID, int gemAmount, int goldAmount);
    void buyShopOfferFailed(std::int64_t shopOfferID, std::uint8_t reason);

    AnswerListener<BuyShopOfferCallback_i> m_cBuyShopOfferCallback_i;
    Listener<PeekShopOfferCallback_i> m_cPeekShopOfferCallback_i;
    std::optional<std::vector<ShopOffer>> m_acShopOffers;
};

} // namespace quorvel
