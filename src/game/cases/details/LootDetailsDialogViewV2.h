#pragma once

#include "base/Task.h"
#include "game/model/cues/CueCategory.h"
#include "game/model/records/RecordList.h"
#include "game/model/records/vOAnimationData.h"
#include "game/model/tools/DateTime.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Animator;
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class RewardComponent;
struct vOCueCasePayload;
struct vOLocationData;
struct vOShopCardData;

/// What a room's cue case holds, how far the room's progress towards it has come, when its window opens or ends, and
/// a gem price for not waiting.
class LootDetailsDialogViewV2 : public BaseDialog {
public:
    void SetLocationData(std::shared_ptr<vOLocationData> data);
    void SetShopData(std::shared_ptr<vOShopCardData> data);
    void OnGoToGameCallback(Action<> callback);
    void OnBuyCallback(Action<> callback);

    void Show() override;
    void OnClose() override;
    using BaseDialog::OnClose;

    void ClickedStartNow();
    void ClickedBuy();
    void OnToggleMiniPopup();
    void ShowMiniPopup(bool shown);
    void ForceCloseMiniPopup();
    void UpdatePopupMessage(std::string_view message);
    void SetLabelLootName(std::string_view title, std::string_view subTypeTitle);

    /// The contents sentences, as the information bubble shows them.
    const std::string& PopupPayload() const { return m_popupPayload; }

    RecordList<vOAnimationData> AnimationList;
    CueCategory LootboxRarity = CueCategory::Common;
    int LootboxId = 0;
    int LootboxCoverId = 0;
    std::shared_ptr<vOCueCasePayload> PeekData;
    std::int64_t ExpiryTimestamp = 0;
    int RewardProgressFromWager = 0;
    Event<> GoToGameCallback;
    Event<> BuyCallback;

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    void ProcessPeek();
    void showCase();
    void showTitles();
    void ProcessProgressBars();
    void CalculateTime();
    void UpdateBuyButton(TimeSpan wait);
    Routine timer();

    Ref<Text> m_lootNameInfo, m_lootSubTypeInfo, m_timerDisplayInfo, m_miniPopupMessageInfo, m_buyAmountButtonLabel,
        m_cardValueInfo, m_progressCountInfo;
    Ref<SceneObject> m_progressGroup;
    Ref<Image> m_shouldBeProgressDarkGreenBar, m_currentProgressLightGreenBar;
    Ref<SceneObject> barOuterShine;
    std::vector<Ref<RewardComponent>> m_rewards;
    std::vector<Ref<SceneObject>> m_lootBoxes, m_lootBoxCovers, m_lootBoxGlows;
    Ref<SceneObject> m_cardLiteView;
    Ref<Image> m_cardImage, m_cardBorder;
    Ref<SceneObject> m_miniPopupMessage, m_clockSet, m_buyBtnWithCoin, m_buyBtnOrdinary, m_goldEffectsContainer;
    Ref<Animator> m_rewardAnimator;
    Ref<SceneObject> m_vfxLegendary, m_vfxUncommon, m_vfxEpic, m_vfxRare;

    bool m_popupEnabled = false;
    std::string m_popupPayload;
    std::int64_t m_currentPlayerLevel = 0;
    bool m_propagateData = false;
    bool m_didFinished = false;
    bool m_isZorvenleagueOn = false;
    int eventState = 0;
    int playerState = 0;
    std::shared_ptr<vOLocationData> m_locationData;
    std::shared_ptr<vOShopCardData> m_shopData;
    Task m_timer;
};

/// The contents of a case as the details say them: gold, gems and random cards, then the guaranteed cards.
std::string contentsSentences(const RecordList<vOAnimationData>& items);
/// The share of a room's reward that is done, as a whole percentage from 1 to 100, for progress above 0.
int progressPercent(int progression, int requirement);

} // namespace quorvel
