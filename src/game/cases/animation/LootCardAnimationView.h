#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/cases/animation/RewardType.h"
#include "game/model/cues/CueCategory.h"
#include "game/model/records/vOAnimationData.h"

#include <map>
#include <memory>

namespace tindral {
class Animator;
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class InGameCueStarView;

/// One reward card coming out of an opened case: its picture, amount, rarity, effects, sounds and league banner.
class LootCardAnimationView : public Component {
public:
    /// Binds a reward; gold plays as `Coins` and gems as `Diamonds`.
    void SetAnimationData(std::shared_ptr<vOAnimationData> data);
    const std::shared_ptr<vOAnimationData>& GetAnimationData() const { return m_animationData; }
    /// Binds a plain map of values, as the test entries give them.
    void SetData(std::map<std::string, SceneValue> data);
    void SetShowNewRedTag(bool show);
    bool GetShowNewRedTag() const { return m_showNewRedTag; }

    void Show();
    void Hide() { setActive(false); }
    void StartExitAnimationAnimation();
    void StopAnimation();
    void StopZorvenLeagueAnimation();
    void StopLimitedEditionAnimation();

    // Clip events.
    void IntroDone();
    void ExitDone();
    void StartAnimationGlobal();
    void PlayItemCopySFX();
    void ShowWithZorvenLeague();
    void ShowWithLimitedEdition();
    void ShowBothWithZorvenleagueAndLimitedEdition();

    /// The division header shown on the league banner: one a division below Master, then Master, then Grandmaster.
    void SetDivisionHeaders(int divisionId);

    Event<Ref<LootCardAnimationView>> OnStartIntro;
    Event<Ref<LootCardAnimationView>> OnExitDone;

    quorvel::RewardType RewardType = quorvel::RewardType::Card;
    int Rarity = 0;
    /// Only the last card of a league case shows the banners.
    bool TurnOnZorvenleagueFlag = false;
    int itemAmount = 0;
    bool isSpecial = false;

protected:
    void bind(Binder& scene) override;
    void onEnable() override;

private:
    void Initialize();
    void StartIntroAnimation();
    void EnableEffectsPerRarity(int rarity, bool on);
    void showRarity(int rarity);
    void startLeagueBanner();
    void startLimitedEditionBanner();

    Ref<Animator> m_animator;
    Ref<Animator> m_zorvenleagueAnimator;
    Ref<Animator> m_limitedEditionAnimator;
    Ref<Text> m_coinAmountRewardInfo;
    Ref<Text> m_cardPlusInfo;
    Ref<Text> m_cardNameInfo;
    Ref<Text> m_cardTypeInfo;
    Ref<Image> m_frontOuterBorder;
    Ref<Image> m_frontImage;
    Ref<SceneObject> m_newRedTag;
    Ref<SceneObject> m_typeProgress;
    Ref<SceneObject> m_typeCoin;
    Ref<InGameCueStarView> m_typeStars;
    /// One glow, tinted by the rarity it is given.
    Ref<SceneObject> m_rarityVfx;
    Ref<Image> m_badgeImage;
    Ref<Text> m_divisionInfo;
    Ref<Image> m_divisionHeader;

    bool m_initilized = false;
    bool m_showNewRedTag = false;
    std::map<std::string, SceneValue> m_data;
    std::shared_ptr<vOAnimationData> m_animationData;
};

} // namespace quorvel
