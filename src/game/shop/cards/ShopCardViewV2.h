#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/cues/CueCategory.h"
#include "game/shop/purchases/IIAPService.h"

#include <cstdint>
#include <memory>

namespace tindral {
class Animator;
class Image;
class Text;
} // namespace tindral

namespace quorvel {

struct vOCueCasePayload;
struct vOShopCardDataV2;

/// The tall card of the shop: one cue case for gold, gems or real money, or the shop's free case.
///
/// A tap claims the free case at once; any other case is peeked, shown in the purchase details dialog and bought from
/// there. The host runs the clocks: the shop tab the free case's, a reel column the count-down of its offer.
class ShopCardViewV2 : public Component, public IAPShopOfferCallback_i, public CueCaseCallback_i {
public:
    const std::shared_ptr<vOShopCardDataV2>& Data() const { return m_data; }
    void SetData(std::shared_ptr<vOShopCardDataV2> data);
    /// After the data, the division and the reel's properties.
    void SetDetails();

    /// An empty text hides the clock; `IsEnableGreen` picks its ending look.
    void SetTimerText(const std::string& value, bool IsEnableGreen);
    void ShowActiveButton();
    void ShowDisabledButton();
    /// For the free case only: ready to be claimed.
    void SetIsAvailable(bool available);
    bool IsAvailable() const { return m_isAvailable; }
    /// The free case always shows the player's division.
    void SetCardName(const std::string& value);
    void UpdateSecondRowLabel(const std::string& value);
    void ActivateCase(CueCategory category, const Sprite& sprite);
    void ShowLootCaseAndCover(int id, const Sprite& lootCase, const Sprite& lootCover);
    void SetUpFreeData();
    void EnableBreadcrumbs(bool enable);
    void SetAsSpacer();

    /// Fetches the contents and opens the purchase details; the shop also calls it for the interstitial's case.
    void StartPeek();
    void OnClick();
    void OnTapCard() {}
    void RefreshCard();

    // IAPShopOfferCallback_i
    void buyShopOfferFailed(std::int64_t a_nShopOfferID, const std::string& a_cReason,
                            BuyShopOfferFailedReason a_cErrorCode) override;
    void buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount, int a_nGoldAmount,
                        const std::optional<ReceiptInfo>& a_nReceiptInfo) override;
    void buyIAPFailed(std::int64_t a_nShopOfferID, const std::string& a_cReason,
                      StoreFailureReason a_cErrorCode) override;

    /// The host rebuilds its list: the free case has been claimed.
    Event<Ref<ShopCardViewV2>> Refresh;

    bool IsInReel = false;
    int ReelColumn = -1;
    /// Of the case's cover; hosts sort by it.
    int Rarity = 0;
    int PlayerDivisionId = 0;
    /// The reel column's current slot.
    int DurationIndex = 0;
    /// The start of the reel's slot, UTC milliseconds; the details dialog counts down from it.
    std::int64_t m_durationStart = 0;
    bool FromReel = false;

    bool isBuying() const { return m_didClickedBuy; }

protected:
    void bind(Binder& scene) override;
    void onStart() override { fetchModel(); }

private:
    void fetchModel();
    void OnClickFree();
    void openDetails(const vOCueCasePayload& payload);
    void ProceedToBuy();
    void setTitles(const struct LootBoxesCoverResource& cover);
    void setPrice();
    void showCaseArt(bool paid);
    void endAttempt() { m_didClickedBuy = false; }
    /// A refused peek frees the card at once.
    void peekCueCaseContentFailed(std::int64_t cueCaseID) override;

    Ref<SceneObject> m_disabledButton;
    Ref<SceneObject> m_enabledButton;
    bool m_glowEnabled = true;
    Ref<Text> m_cardNameInfo;
    Ref<Text> m_priceInfo;
    Ref<Text> m_cardDetailInfo;
    Ref<Text> m_timeInfo;
    Ref<SceneObject> m_freeCase;
    Ref<SceneObject> m_allCase;
    Ref<SceneObject> m_breadCrumbs;
    std::vector<Ref<SceneObject>> m_cueCaseList;
    std::vector<Ref<Image>> m_cueCoverList;
    std::vector<Ref<SceneObject>> m_cueGlowList;
    Ref<SceneObject> m_topUIClockset;
    Ref<Animator> m_clockAnimator;
    bool m_useVFXPopup = false;

    bool m_didInitialized = false;
    bool m_didClickedBuy = false;
    bool m_isAvailable = false;
    std::shared_ptr<vOShopCardDataV2> m_data;
    /// Only the answer to the latest peek counts.
    int m_peekAttempt = 0;
    bool m_detailsOpen = false;
};

} // namespace quorvel
