#pragma once

#include "game/model/cues/CueCategory.h"
#include "game/model/records/RecordList.h"
#include "game/ui/dialogs/BaseDialog.h"

#include <cstdint>
#include <memory>

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

struct vOAnimationData;
struct vOCueCasePayload;
struct vOShopCardDataV2;
class RewardComponent;

/// A shop case before it is bought: its picture, cover, titles and contents, its price on the buy button (red while
/// the player is short of it) and, for an offer of a reel, the time until the reel moves on. It buys nothing itself.
class PurchaseDetailsDialogView : public BaseDialog {
public:
    void SetShopData(std::shared_ptr<vOShopCardDataV2> data);
    const std::shared_ptr<vOShopCardDataV2>& ShopData() const { return m_shopData; }

    // A callback that is given replaces the earlier ones of its kind.
    void OnBuyCallback(const Action<>& callback);
    void OnGoToGameCallback(const Action<>& callback);
    void OnOwnCloseCallback(const Action<>& callback);

    void Show() override;
    void OnClose() override;
    void ClickedBuy();
    void ClickedStartNow();
    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

    RecordList<vOAnimationData> AnimationList;
    CueCategory LootboxRarity = CueCategory::Common;
    int LootboxId = 0;
    int LootboxCoverId = 0;
    std::shared_ptr<vOCueCasePayload> PeekData;
    std::int64_t ExpiryTimestamp = 0;
    bool CountUsingDurationFromReels = false;
    int DurationIndex = 0;
    /// The start of the reel's slot, UTC milliseconds.
    std::int64_t m_durationStart = 0;

    Event<> BuyCallback;
    Event<> GoToGameCallback;
    /// Whoever opened the details and waits for their end: called once, however they go.
    Event<> MyCloseCallback;

    /// The price as it shows now, for tests.
    std::string priceText() const;

protected:
    void bind(Binder& scene) override;
    void onDestroy() override;

private:
    /// Ends the countdown and tells the opener, once.
    void releaseOpener();
    void ProcessPeek();
    void CalculateTime();
    void showBuyButton();
    void HideBars();

    Ref<Text> m_lootNameInfo;
    Ref<Text> m_lootCaseTypeInfo;
    Ref<Text> m_timerDisplayInfo;
    Ref<Text> m_buyAmountButtonLabel;
    Ref<Text> m_contentsInfo;
    Ref<SceneObject> m_progressGroup;
    /// One slot of the contents each, with an icon and an amount.
    std::vector<Ref<RewardComponent>> m_rewards;
    std::vector<Ref<SceneObject>> m_lootBoxes;
    std::vector<Ref<Image>> m_lootBoxCovers;
    std::vector<Ref<SceneObject>> m_lootBoxGlows;
    Ref<SceneObject> m_clockSet;
    Ref<SceneObject> m_buyBtnWithCoin;
    Ref<SceneObject> m_buyBtnOrdinary;

    std::shared_ptr<vOShopCardDataV2> m_shopData;
    std::int64_t m_currentDuration = 0;
    bool m_propagateData = false;
    Task m_timer;
};

} // namespace quorvel
