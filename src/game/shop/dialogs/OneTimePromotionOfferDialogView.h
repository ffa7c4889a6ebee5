/*
 * Describes the promotion dialog on top of OfferDialogBase: the content arrives through present,
 * stays in the public fields and Bracket, and is drawn by Show. The scene objects sit in lists
 * that are addressed by place, one group for the division banner and one for the case.
 */
#pragma once

#include "game/shop/dialogs/OfferDialogBase.h"
#include "game/ui/dialogs/DialogRequest.h"

#include <vector>

namespace tindral {
class Animator;
class Image;
} // namespace tindral

namespace quorvel {

/// The pack for the division that the player was just promoted into: a cue case, gold, gems, and its price.
class OneTimePromotionOfferDialogView final : public OfferDialogBase, public DialogPresenter_i<PromotionOfferContent> {
public:
    void present(const PromotionOfferContent& content) override;

    void Show() override;
    void SetPriceForGoldPayload(float gold);
    void SetPriceForGemPayload(float gems);
    void SetRedTag(std::int64_t value);
    void SetPercentForRedTag(const std::string& value);
    void SetButtonPrice(const std::string& text);
    void Set3DCase(int category, int coverId);
    void SetTitleBanner(int divisionId);
    /// Buys with the store id that the bracket's currency calls for.
    void OnClickBuy();

    void buyShopOfferOK(std::int64_t shopOfferID, std::int64_t cueCaseID, int gemAmount, int goldAmount,
                        const std::optional<ReceiptInfo>& receipt) override;

    // -1 until present names the offer; offerId passes it to the base class.
    std::int64_t OneTimePromotionOfferCurrentShopId = -1;
    std::int64_t CueCaseId = 0;
    // Passed to Set3DCase as the category: 1 stands for the first case, and values outside the
    // list are clamped for the choice of objects.
    int Rarity = 0;
    int LootboxCoverSpriteId = 0;

    std::string PayloadText() const;
    std::string ButtonText() const;
    std::string ValueText() const;

protected:
    void bind(Binder& scene) override;
    std::int64_t offerId() const override { return OneTimePromotionOfferCurrentShopId; }
    // Answers from the bracket instead of m_currencyId, so a peeked offer does not change it.
    int currency() const override { return Bracket.CurrencyId; }
    std::string lastChanceLabel() const override { return {}; }
    void gaveUp() override;
    PopupId failurePopup() const override;
    void applyPeek(const ShopOffer& offer) override;

private:
    void ProcessBracket();
    void showButtonPrice(int currency, const std::string& storeId, float cost);
    void updatePayload();

    Ref<Text> m_bannerDivisionTitleInfo;
    Ref<Text> m_pricePayloadInfo;
    Ref<Animator> m_animMain;
    Ref<SceneObject> m_goldGameObject;
    Ref<SceneObject> m_gemGameObject;
    // Headers and linings belong together by place: SetTitleBanner switches both with the same
    // index.
    std::vector<Ref<SceneObject>> m_titleHeaders;
    std::vector<Ref<SceneObject>> m_backgroundLinings;
    // The size of this list sets the number of cases. The front and image lists follow the same
    // index, so their order must match.
    std::vector<Ref<SceneObject>> m_backList;
    std::vector<Ref<SceneObject>> m_frontList;
    std::vector<Ref<Image>> m_imageList;
    // Both amounts start at zero, so the label names just the resources that have been set.
    float m_goldAmount = 0;
    float m_gemAmount = 0;
    std::string StoreId;
    std::string CurrencySymbol;
};

} // namespace quorvel
