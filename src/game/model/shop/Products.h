#pragma once

#include "game/model/cues/Cue.h"
#include "game/model/tools/DateTime.h"

#include <limits>
#include <memory>

namespace quorvel {

// What the built-in catalogue offers for sale.

enum class ProductType { CHIPS, NOTES, CUE, CONSUMABLE, OFFERS };

struct Product_i {
    /// The price of something that cannot be bought with that currency.
    static constexpr int notForSale = std::numeric_limits<int>::max();

    virtual ~Product_i() = default;
    virtual void priceChanged(int /*softPrice*/, int /*hardPrice*/) {}

    std::int64_t id = 0;
    int bundleId = 0;
    std::string displayName;
    std::string identifier;
    int order = 0;
    ProductType productType;

protected:
    explicit Product_i(ProductType type) : productType(type) {}
};

struct CueProduct : Product_i {
    explicit CueProduct(Cue baseCue) : Product_i(ProductType::CUE), m_cBaseCue(std::move(baseCue)) {}

    void priceChanged(int softPrice, int hardPrice) override;
    int family() const { return m_cBaseCue.family; }
    CueCategory category() const { return m_cBaseCue.cueCategory; }
    std::string ToString() const;

    Cue m_cBaseCue;
    int softCurrencyPrice = notForSale;
    int hardCurrencyPrice = notForSale;
};

/// Gold, paid for with gems or by watching a video.
struct SoftCurrencyPack : Product_i {
    SoftCurrencyPack() : Product_i(ProductType::CHIPS) {}

    std::string ToString() const;

    int hardCurrencyPrice = notForSale;
    bool videoProduct = false;
    /// -1 when the catalogue does not say.
    int amount = -1;
};

/// Gems, paid for in the platform's store or by watching a video.
struct HardCurrencyPack : Product_i {
    HardCurrencyPack() : Product_i(ProductType::NOTES) {}

    std::string BundleID() const { return std::to_string(bundleId); }

    std::string iapIdentifier;
    std::string normalDiscountLabel;
    int hardCurrencyGiven = 0;
    bool videoProduct = false;
    std::string discount;
};

struct ProductPromotion {
    std::string discount;
    std::string discountPercentage;
    DateTime endDate;
    DateTime startDate;
    float amountFactor = 1;
    float priceFactor = 1;
    int quantityBonus = 0;
    std::shared_ptr<Product_i> product;
    bool redeemableOnce = false;
    bool visiblePromotion = false;
};

} // namespace quorvel
