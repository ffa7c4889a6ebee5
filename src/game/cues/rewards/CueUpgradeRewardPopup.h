#pragma once

#include "engine/scene/Template.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/records/vOEmojiData.h"
#include "game/ui/popups/BasePopup.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

/// One level on the track of a cue's rewards: the emoji or pocket effect unlocked there, ticked once reached.
class CueUpgradeRewardView : public Component {
public:
    int CurrentCueLevel = 0;
    void SetEmojiData(const vOEmojiData& data);
    void SetCueRewardData(const vCueRewardData& data);
    bool IsUnlocked() const;

protected:
    void bind(Binder& scene) override;

private:
    void HandleRewardUnlocking(int levelRequirement);

    Ref<SceneObject> m_gridLineShort;
    Ref<SceneObject> m_gridLineLong;
    Ref<SceneObject> m_lockIcon;
    Ref<SceneObject> m_pocketAnyBall;
    Ref<SceneObject> m_pocketEightBall;
    Ref<SceneObject> m_emojiPlaceHolder;
    Ref<SceneObject> m_checkIcon;
    Ref<Text> m_rewardUnloclLevelText;
    std::optional<vOEmojiData> m_emojiData;
    std::optional<vCueRewardData> m_cueRewardData;
};

/// The rewards that a cue unlocks level by level, on a track as long as the cue can grow.
class CueUpgradeRewardPopup : public BasePopup {
public:
    const std::shared_ptr<vOCueCardData>& CueData() const { return m_cueData; }
    /// Rebuilds the track.
    void SetCueData(const std::shared_ptr<vOCueCardData>& data);
    void Hide() override;

    int CueMaxLevel = 0;
    int CueCurrentLevel = 0;
    const std::vector<Ref<CueUpgradeRewardView>>& Slots() const { return slots; }

protected:
    void bind(Binder& scene) override;

private:
    void SetCueProgress();
    void PopulateRewardList();
    void ClearRewardSlots();

    Template m_slotTemplate;
    Ref<Image> m_progressBar_short;
    Ref<Image> m_progressBar_mid;
    Ref<Image> m_progressBar_long;
    Ref<SceneObject> m_container_short;
    Ref<SceneObject> m_container_mid;
    Ref<SceneObject> m_container_long;
    Ref<SceneObject> m_panel_short;
    Ref<SceneObject> m_panel_mid;
    Ref<SceneObject> m_panel_long;
    Ref<SceneObject> m_container;
    Ref<Image> m_progressBar;

    std::shared_ptr<vOCueCardData> m_cueData;
    std::vector<Ref<CueUpgradeRewardView>> slots;
};

} // namespace quorvel
