#pragma once

#include "game/model/shop/ShopManager.h"
#include "game/shop/purchases/IIAPService.h"

#include <string>

namespace quorvel {

/// The texts of a refused or failed purchase.
class IAPBuyShopOfferErrorUtility {
public:
    static std::string GetErrorDescription(BuyShopOfferFailedReason reason);
    static std::string GetIAPErrorDescription(StoreFailureReason reason);
};

/// The descriptions of the gold packs, by their place among them.
class IAPShopOfferItemUtility {
public:
    enum class ShopOfferItemDescEnum {
        HANDFUL_OF_GOLD = 0,
        POUCH_OF_GOLD = 1,
        BAG_OF_GOLD = 2,
        CART_OF_GOLD = 3,
        CHEST_OF_GOLD = 4,
        WAGON_OF_GOLD = 5,
    };
    static std::string GetGoldItemDesc(ShopOfferItemDescEnum item);
};

/// The member's name of a server refusal reason, or its number.
std::string nameOf(BuyShopOfferFailedReason reason);

/// What the purchases show and record that no caller asked for.
class IAPManager {
public:
    /// "CONGRATULATIONS!" for a grant that no caller waits for.
    static void BuyShopOfferOKPopup(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount,
                                    int a_nGoldAmount, bool m_useVFXPopup, const std::optional<ReceiptInfo>& receipt);
    /// The description of that popup.
    static std::string GrantDescription(std::int64_t a_nCueCaseID, int a_nGemAmount, int a_nGoldAmount);
    /// The analytics service's own purchase event.
    static void LogEvent(const ReceiptInfo& receiptInfo);
};

} // namespace quorvel
