#pragma once

#include "engine/scene/Component.h"
#include "game/shop/purchases/IIAPService.h"

#include <memory>

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

struct vOShopCardDataV2;

/// The short card of the shop: a pack of gold or gems. A pack paid with real money goes to the store at the first
/// tap; one paid in gold or gems asks first.
class ShopCardViewSmall : public Component, public IAPShopOfferCallback_i {
public:
    const std::shared_ptr<vOShopCardDataV2>& Data() const { return m_data; }
    void SetData(std::shared_ptr<vOShopCardDataV2> data);
    void SetImageByBundleId(int bundleId);
    /// The card's place in its section, which picks its effect.
    int VFXIndex = 0;
    void OnClickBuy();
    void SetIsAvailable(bool available) { m_isAvailable = available; }
    void ShowActiveButton();
    void ShowDisabledButton();
    void SetAsSpacer();

    // IAPShopOfferCallback_i
    void buyShopOfferFailed(std::int64_t a_nShopOfferID, const std::string& a_cReason,
                            BuyShopOfferFailedReason a_cErrorCode) override;
    void buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount, int a_nGoldAmount,
                        const std::optional<ReceiptInfo>& a_nReceiptInfo) override;
    void buyIAPFailed(std::int64_t a_nShopOfferID, const std::string& a_cReason,
                      StoreFailureReason a_cErrorCode) override;

    bool isBuying() const { return m_didClickedBuy; }
    float GemCost = 0;

protected:
    void bind(Binder& scene) override;

private:
    void SetLabels();
    void SetPrices();
    void TurnOnVFX(bool isGold);
    void confirmAndBuy();

    Ref<SceneObject> m_disabledButton;
    Ref<SceneObject> m_enabledButton;
    Ref<SceneObject> m_iconContainer;
    Ref<Text> m_titleInfo;
    Ref<Text> m_titlePayloadInfo;
    Ref<Text> m_priceInfoEnabled;
    Ref<Text> m_priceInfoDisabled;
    Ref<Image> shopIcon;
    Ref<SceneObject> goldVFXContainer;
    Ref<SceneObject> gemVFXContainer;
    std::vector<Ref<SceneObject>> goldVFXDetailList;
    std::vector<Ref<SceneObject>> gemVFXDetailList;

    bool m_didClickedBuy = false;
    bool m_isAvailable = false;
    std::shared_ptr<vOShopCardDataV2> m_data;
};

} // namespace quorvel
