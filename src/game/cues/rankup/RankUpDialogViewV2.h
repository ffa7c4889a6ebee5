#pragma once

#include "game/model/records/vOCueCardData.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Animator;
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class HomeCueCardView;
class InGameCueStarView;
class PropertiesDetailsView;
class RankUpStarTransition;

/// Passes the events of the rank-up animation's clips on to the dialog.
class RankUpAnimationContainerV2 : public Component {
public:
    void DefaultDone() { AnimationEvent0(); }
    void IntroSacrificeCardDone() { AnimationEvent1(); }
    void HideSourceMaskDone() { AnimationEvent2(); }
    void PrepareTargetCard() { AnimationEvent3(); }
    void IntroTargetCardDone();
    void HideSmallStarDone() { HideSmallStarAnimationDone(); }
    void IntroDetailsDone() { AnimationEvent6(); }

    Event<> AnimationEvent0;
    Event<> AnimationEvent1;
    Event<> AnimationEvent2;
    Event<> AnimationEvent3;
    Event<> AnimationEvent4;
    Event<> AnimationEvent6;
    Event<> HideSmallStarAnimationDone;

protected:
    void bind(Binder& scene) override;
};

/// The card of the cue that is burnt for a rank-up: its picture, frame, stars and level.
class RankupSacrificeCueCard : public Component {
public:
    void SetCueData(const std::shared_ptr<vOCueCardData>& data);
    int Rarity = 0;

protected:
    void bind(Binder& scene) override;
    void onStart() override { setActive(true); }

private:
    Ref<Image> m_border;
    Ref<Image> m_cueCardImage;
    Ref<InGameCueStarView> m_starView;
    Ref<Text> m_cardLevel;
    std::shared_ptr<vOCueCardData> m_cueData;
};

/// Plays a rank-up: the sacrificed card burns, a star flies onto the next rank star of the target's card, the card
/// takes its new level and the statistics grow. It cannot be closed in its first 3 s.
class RankUpDialogViewV2 : public BaseDialog {
public:
    static constexpr double quitProtectionMillis = 3000;

    void SetCueDataSourceToBurn(const std::shared_ptr<vOCueCardData>& data) { m_cueDataToBurn = data; }
    /// The target's data from before the rank-up.
    void SetCueDataToUpgrade(const std::shared_ptr<vOCueCardData>& data) { m_cueDataToUpgrade = data; }
    int PreviousLevel = 0;
    int NewLevel = 0;
    /// Once it has closed.
    Event<> RankUpDone;

    void Show() override;
    void OnClose() override;
    bool coversScreens() const override { return true; }
    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

    void StartAnimatingProperties();
    /// Sets the data and flies the star at once.
    void TestStar();
    bool CanQuit() const { return m_canQuit; }

    static std::string TranslateRarity(int rarity);

protected:
    void bind(Binder& scene) override;
    void onLateUpdate() override;

private:
    Task QuitProtection();
    void SetData();
    void SetTargetStar();
    void UpdateTargetCardDisplay();
    void subscribePhases();
    void unsubscribePhases();

    void OnFinishedAnimation0();
    void OnFinishedAnimation1();
    void OnFinishedAnimation2();
    void OnFinishedAnimation3();
    void OnFinishedAnimation4();
    void OnStarLanded();
    void OnHideSmallStarDone();
    void OnFinishedAnimation6();

    Ref<RankupSacrificeCueCard> m_sacrificeCard;
    Ref<HomeCueCardView> m_targetCard;
    Ref<Animator> m_animationController;
    Ref<RankUpStarTransition> m_starTransition;
    Ref<RankUpAnimationContainerV2> m_animationContainer;
    Ref<SceneObject> m_starPointer;
    Ref<SceneObject> m_smallStarEffectsContainer;
    Ref<PropertiesDetailsView> m_properties;
    Ref<Text> m_cardLabel;
    Ref<Text> m_rarityLabel;

    std::shared_ptr<vOCueCardData> m_cueDataToBurn;
    std::shared_ptr<vOCueCardData> m_cueDataToUpgrade;
    bool m_canPostUpdate = false;
    bool m_didStarLanded = false;
    bool m_canQuit = false;
    Task m_quitProtection;
};

} // namespace quorvel
