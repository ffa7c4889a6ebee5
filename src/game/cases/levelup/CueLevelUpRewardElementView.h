#pragma once

#include "engine/scene/Component.h"
#include "game/model/records/vOAnimationData.h"

#include <memory>

namespace tindral {
class Animator;
class Text;
} // namespace tindral

namespace quorvel {

class CueCardLiteView;

/// One reward slot of the level-up dialog: a gold or gem amount, or a count of cue cards.
class CueLevelUpRewardElementView : public Component {
public:
    static constexpr std::string_view DEFAULT_HIDE = "defaultHide";
    static constexpr std::string_view DEFAULT_SHOW = "defaultShow";

    std::shared_ptr<vOAnimationData> AnimationData;

    /// As the profile and the level-up show a reward.
    void FillRewardForPlayerProfile();
    /// As a card with the player's balance.
    void FillReward();
    void Show();
    void Hide();
    Ref<Animator> GetAnimatorController() const { return m_animator; }

protected:
    void bind(Binder& scene) override;

private:
    Ref<CueCardLiteView> m_cueCardReward;
    Ref<Text> m_rewardValueInfo;
    Ref<Animator> m_animator;
};

} // namespace quorvel
