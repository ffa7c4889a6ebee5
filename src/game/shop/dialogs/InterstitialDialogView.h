#pragma once

#include "game/model/cues/CueCategory.h"
#include "game/model/records/RecordList.h"
#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/dialogs/DialogRequest.h"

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

/// Between matches, the full-screen offer of the featured cue case while a shop reel sells it: the case, its cover,
/// name and rarity, the featured cue's statistics and the time until the reel moves on. Get-it-now takes the player
/// to that reel.
class InterstitialDialogView : public BaseDialog, public DialogPresenter_i<InterstitialContent> {
public:
    void present(const InterstitialContent& content) override;
    void SetShopData(std::shared_ptr<vOShopCardDataV2> data);
    void OnBuyCallback(const Action<>& callback);

    void Show() override;
    void OnClose() override;
    void OnClickBuyCallback();
    void OnClickedGetItNow();
    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

    /// One tick of the count-down: `now` in UTC milliseconds.
    void CalculateTime(std::int64_t now);
    std::string timerText() const;

    Event<> BuyCallback;
    RecordList<vOAnimationData> AnimationList;
    CueCategory LootboxRarity = CueCategory::Common;
    int LootboxId = 0;
    int LootboxCoverId = 0;
    std::int64_t ExpiryTimestamp = 0;
    int DurationIndex = 0;
    std::int64_t m_durationStart = 0;
    std::int64_t m_currentDuration = 0;
    std::shared_ptr<vOCueCasePayload> PeekData;

protected:
    void bind(Binder& scene) override;
    void onStart() override { initialise(); }

private:
    void initialise();
    void ProcessPeek();
    Task getItNow();

    std::vector<Ref<SceneObject>> m_lootBoxes;
    std::vector<Ref<Image>> m_lootBoxCovers;
    Ref<SceneObject> m_propPower;
    Ref<SceneObject> m_propSpin;
    Ref<SceneObject> m_propGuideline;
    Ref<SceneObject> m_propAccuracy;
    Ref<SceneObject> m_propTime;
    Ref<Text> m_lootNameInfo;
    Ref<Text> m_timerDisplayInfo;
    Ref<Text> m_rarityInfo;
    Ref<SceneObject> m_snakeGo;
    Ref<SceneObject> m_cueGo;
    Ref<SceneObject> m_getItNowGo;

    bool m_didInitialized = false;
    std::shared_ptr<vOShopCardDataV2> ShopData;
    Task m_countdown;
    Task m_getItNow;
};

} // namespace quorvel
