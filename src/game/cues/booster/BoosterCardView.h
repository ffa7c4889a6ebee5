#pragma once

#include "game/model/records/vOCueCardData.h"
#include "game/model/records/vOLocationData.h"
#include "game/shop/GoldTopUpCallback_i.h"

#include "engine/scene/Component.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class HomeCueCardViewForBooster;

/// One cue of a room's booster dialog: the level it must reach, the reward bars with and without its boost, and the
/// one thing to do with it (play, level it up, or find it).
class BoosterCardView : public Component, public GoldTopUpCallback_i {
public:
    // Set by the booster dialog before the data.
    bool IsInUse = false;
    std::optional<vOBoosterData> BoosterData;
    Action<> AcceptCallback;
    std::shared_ptr<vOLocationData> LocationData;
    std::int64_t UserCueId = 0;
    /// Closes the booster dialog; a second call does nothing.
    Action<> Close;

    const std::shared_ptr<vOCueCardData>& CueData() const { return m_currentCardData; }
    void SetCueData(const std::shared_ptr<vOCueCardData>& data);
    /// Loads the picture and name of the cue; false for a cue without them.
    bool SetDetailsFromResource() const;
    std::string GetWagerNoticationMessage() const;

    void OnClickUse();
    void OnClickUpgrade();
    void OnClickFind();
    Task OnClickGoToShop();
    void OnClickDisabled() {}
    void OnClick() {}

    void GoldTopUpSuccess(int goldAmount, int gemCost) override;
    void GoldTopUpFailed(int goldAmount, int gemCost, const std::string& reason) override;

    /// The shares of the room's reward bar: now, after a match, and after a boosted match; -1 where it is hidden.
    struct Bars {
        float now = 0;
        float afterMatch = 0;
        float boosted = -1;
    };
    Bars computeBars() const;
    /// The bars of a card for this room and booster; a card in use boosts only from the booster's level on.
    static Bars barsFor(const vOLocationData& location, const std::optional<vOBoosterData>& booster, bool inUse,
                        int level);

protected:
    void bind(Binder& scene) override;

private:
    void layOutButtons();
    void layOutBars() const;
    void layOutArrows() const;
    void reopenBoosterDialog() const;
    Task retryUseAfterTopUp();
    void closeOnce();
    void GoToShop() { OnClickGoToShop(); }

    Ref<HomeCueCardViewForBooster> m_cardView;
    Ref<SceneObject> m_arrowLow;
    Ref<SceneObject> m_arrowMid;
    Ref<SceneObject> m_arrowHigh;
    Ref<SceneObject> m_arrowContainer;
    Ref<Image> m_lightGreenBar;
    Ref<Image> m_darkGreenBar;
    Ref<Image> m_yellowBar;
    Ref<SceneObject> btn_purple_play;
    Ref<SceneObject> btn_green_play;
    Ref<SceneObject> btn_purple_level_up;
    Ref<SceneObject> btn_green_level_up;
    Ref<SceneObject> btn_purple_find;
    Ref<SceneObject> m_wager_notification;
    Ref<Text> m_wagerNotificationText;

    std::shared_ptr<vOCueCardData> m_currentCardData;
    std::shared_ptr<InventoryCue> m_myCue;
    std::int64_t m_balance = 0;
    bool m_closed = false;
};

} // namespace quorvel
