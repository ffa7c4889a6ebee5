#pragma once

#include "game/cues/cards/CueCardViewBase.h"
#include "game/shop/GoldTopUpCallback_i.h"

namespace tindral {
class Text;
}

namespace quorvel {

class FontHelper;
struct vOGatedWagerData;
struct vOLocationData;

/// The picture of a cue on a gated-wager card: art, frame, stars and level.
class GatedWagerCueCardView : public CueCardViewBase {
protected:
    void afterData() const override {}
};

/// One cue that the gated wagers dialog offers: play with it, level it up, or find it in the shop.
class GatedWagerCardView : public Component, public GoldTopUpCallback_i {
public:
    void SetCueData(std::shared_ptr<vOCueCardData> data);
    const std::shared_ptr<vOCueCardData>& CueData() const { return m_cueData; }
    States SetDetailsFromResource();

    void OnClickPlay();
    void OnClickUpgrade();
    void OnClickFind();
    void ShowGatedWagerPopup() const;
    void GoldTopUpSuccess(int goldAmount, int gemCost) override;
    void GoldTopUpFailed(int goldAmount, int gemCost, const std::string& reason) override;

    /// The stake this card plays for: the one below the gated wager for the cue in use.
    int amount() const;

    Action<> AcceptCallback;
    Action<> ClickLessPotMoneyActive;
    Event<> Close;
    bool IsInUse = false;
    std::shared_ptr<vOGatedWagerData> GatedWagerData;
    std::shared_ptr<vOLocationData> LocationData;

protected:
    void bind(Binder& scene) override;

private:
    void showButtons() const;
    void showAmount() const;
    bool isBelowRequirement() const;

    Ref<SceneObject> btn_purple_play;
    Ref<SceneObject> btn_green_play;
    Ref<SceneObject> btn_purple_level_up;
    Ref<SceneObject> btn_green_level_up;
    Ref<SceneObject> btn_purple_find;
    Ref<GatedWagerCueCardView> m_cardView;
    Ref<Text> m_wager_amount;
    Ref<SceneObject> m_wager_notification;
    Ref<FontHelper> m_fontHelper;
    std::shared_ptr<vOCueCardData> m_cueData;
};

} // namespace quorvel
