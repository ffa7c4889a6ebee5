// A developer's button that buys one shop offer in gold or gems, and logs how it ended.
#pragma once

#include "engine/scene/Component.h"
#include "game/shop/purchases/IIAPService.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

class IAPTestButton : public Component, public IAPShopOfferCallback_i {
public:
    void OnClick();

    void buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount, int a_nGoldAmount,
                        const std::optional<ReceiptInfo>& a_nReceiptInfo) override;
    void buyShopOfferFailed(std::int64_t a_nShopOfferID, const std::string& a_cReason,
                            BuyShopOfferFailedReason a_cErrorCode) override;
    void buyIAPFailed(std::int64_t a_nShopOfferID, const std::string& a_cReason,
                      StoreFailureReason a_cErrorCode) override;

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    std::string iap_code;
    std::int64_t shop_offer_id = 0;
    Ref<Text> iap_label;
};

} // namespace quorvel
