#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/model/records/vOCueCardData.h"
#include "game/shop/GoldTopUpManager.h"

#include <cstdint>
#include <memory>

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class InGameCueStarView;
struct CueListImageResource;

/// What the full cue card and its booster twin share: art, frame, rank stars, level, the card bar and count, the
/// advancement arrow, the in-use tab and glow, the bookmark and the upgrade badge.
class CueCardViewBase : public Component {
public:
    static constexpr float DURATION = 1.5F;

    const std::shared_ptr<vOCueCardData>& CueData() const { return m_cueData; }
    /// Keeps the object, not a copy, and redraws the card from it. The art and name are loaded apart.
    void SetCueData(std::shared_ptr<vOCueCardData> data);

    bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool value);
    bool HasBreadCrumbs() const { return m_hasBreadcrumbs; }
    void SetHasBreadCrumbs(bool value);
    void EnableBreadCrumbs(bool value) const;
    bool IsMaxedOut() const { return m_isMaxedOut; }
    void SetIsMaxedOut(bool value) { m_isMaxedOut = value; }
    void SetForRankUpDisplay(bool value);

    void Show() { UpdateBookmarkDisplay(m_inUseDisabled); }
    void ShowInUseTab(bool value) const;
    void ShowBackgroundSelection(bool value) const;
    void UpdateBookmarkDisplay(bool value) const;
    void DisableBookmark(bool value) { m_bookmarkDisabled = value; }
    void DisableInUse(bool value) { m_inUseDisabled = value; }
    void DisableProgressBar(bool value) const;

    void SetGoldStars() const;
    void TurnOnStarsByLevel() const;
    void UpdateType() const { SetGoldStars(); }
    void ClearRanking() const;
    void SetSilverStars() const;
    Ref<SceneObject> GetTargetByTier() const;
    Ref<SceneObject> GetTargetByTier(int index) const;

    void SetProgressBars() const;
    void SetCardLevel() const;
    void SetCardLevel(int level, Color colour) const;
    virtual void CheckForLevelUp() const;
    void EnableAdvancementArrow(bool value) const;
    void ReassesAnimatedArrows(bool value);

    void AnimateProgressBar(int currentValue, int targetValue);
    void AnimateProgressByLevel();
    bool isAnimating() const { return m_animationMode != 0; }

    /// Art and name from the cue's content entry; fails for a cue that has none.
    States SetDetailsFromResource();
    States SetImageFromResource(const CueListImageResource* asset);
    States SetCardNameFromResource(const CueListImageResource* asset);
    void ReuseSprite() const;
    Sprite GetSprite() const;

    // Taps.
    virtual void OnClick() {}
    void SelectFromPopup();
    void OnClickSelectInGameCue();
    void OnClickChargeAndUse();
    void OnClickUse();

    Event<std::int64_t> ClickedSelect;
    Event<int> ClickedChargeAndUse;
    Event<int> ClickedUse;
    Event<std::int64_t> PreSelect;
    Event<> ProgressAnimationDone;
    Event<> LevelUpTrigger;

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onUpdate() override;
    /// The last step of setting the data, before the badge is hidden.
    virtual void afterData() const { CheckForLevelUp(); }
    virtual void nameLoaded(const std::string& /*name*/) {}

    int rarity() const;
    bool isDefault() const { return m_isDefault; }
    /// Whether the card has a count of cards to show: not for the default cue, nor for a cue that is not owned.
    bool collectsCards() const;

    bool m_forRankUp = false;
    Ref<SceneObject> m_inUseTab;
    Ref<SceneObject> m_bookmark;
    Ref<SceneObject> m_progressGroup;
    Ref<SceneObject> m_backgroundGlow;
    Ref<SceneObject> m_advancementArrow;
    Ref<SceneObject> m_breadCrumbs;
    Ref<Image> m_cueImage;
    Ref<Image> m_borderOrdinary;
    Ref<Image> m_progressBarBlue;
    Ref<Image> m_progressBarGreen;
    /// The advancement arrow's picture; only the full card moves it.
    Ref<Image> m_upArrowImage;
    Ref<InGameCueStarView> m_starView;
    Ref<Text> m_cardLabel;
    Ref<Text> m_progressLabel;

    std::shared_ptr<vOCueCardData> m_cueData;

private:
    void advanceAnimation(float seconds);
    void startAnimation(float from, float to, int mode);

    bool m_isSelected = false;
    bool m_bookmarkDisabled = false;
    bool m_inUseDisabled = false;
    bool m_playerLevelTrouble = false;
    bool m_isMaxedOut = false;
    bool m_isDefault = false;
    bool m_hasBreadcrumbs = false;
    bool m_forRankUpDisplay = false;

    float m_elapsedTime = 0;
    float m_currentProxyValue = 0;
    float m_animCurrentValue = 0;
    float m_animTargetValue = 0;
    int m_animationMode = 0;
};

} // namespace quorvel
