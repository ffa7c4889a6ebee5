#pragma once

#include "game/model/player/CurrencyType.h"
#include "game/model/shop/ShopManager.h"
#include "game/shop/offers/ShopBrackets.h"
#include "game/shop/purchases/IIAPService.h"
#include "game/ui/PopupId.h"
#include "game/ui/dialogs/BaseDialog.h"

#include <optional>

namespace tindral {
class Text;
}

namespace quorvel {

/// What the two offer dialogs share: one purchase at a time, its popups, the resource trail after a grant, and the
/// last-chance popup before the player leaves without buying.
class OfferDialogBase : public BaseDialog, public IAPShopOfferCallback_i, public PeekShopOfferCallback_i {
public:
    void OnClickAccept() override;
    /// The close control: straight out after a purchase, else perhaps through the last chance.
    void ShowNotice();

    void buyShopOfferFailed(std::int64_t shopOfferID, const std::string& reason,
                            BuyShopOfferFailedReason errorCode) override;
    void buyIAPFailed(std::int64_t shopOfferID, const std::string& reason, StoreFailureReason errorCode) override;
    void peekShopOfferOK(const ShopOffer& offer) override;
    void peekShopOfferFailed(std::int64_t shopOfferID) override;

    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

    bool IsBuying() const { return m_didClickedBuy; }
    bool DidBuy() const { return m_didBuy; }

protected:
    void bind(Binder& scene) override;

    /// The offer to buy, and the store id: empty for one paid in gold or gems.
    virtual std::int64_t offerId() const = 0;
    virtual int currency() const { return m_currencyId; }
    /// The popup's button label, and what its accept does besides closing.
    virtual std::string lastChanceLabel() const = 0;
    virtual void gaveUp() = 0;
    virtual PopupId failurePopup() const { return PopupId::PurchaseStatePopup; }
    /// Applies a peeked offer's price.
    virtual void applyPeek(const ShopOffer& offer) = 0;

    void buy(const std::string& storeId);
    /// The product of a real-money offer, when the store knows it.
    static std::optional<ProductInfo> product(const std::string& storeId);
    /// 35, 36 or 56 by what was granted, with the message; then the dialog closes, once.
    void finishWithTrail(std::int64_t gold, std::int64_t gems, const std::string& message);
    static void setText(const Ref<Text>& label, std::string_view text);

    Ref<Text> m_priceButtonInfo;
    Ref<Text> m_valueInfo;
    Ref<SceneObject> m_redTagInfo;
    bool m_useVFXPopup = false;
    std::string m_storeId;
    std::int64_t CostAmount = 0;
    bool m_didBuy = false;
    bool m_didClickedBuy = false;
    int m_currencyId = -1;
    bool m_sendToAnimationRoot = false;
    std::int64_t m_sendToAnimationGold = 0;
    std::int64_t m_sendToAnimationGem = 0;
    std::string m_sendToAnimationMessage;
    ShopBrackets Bracket;
};

} // namespace quorvel
