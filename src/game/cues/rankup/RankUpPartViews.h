#pragma once

#include "game/model/records/vOCueCardData.h"

#include "engine/scene/Component.h"

namespace tindral {
class Animator;
class Particles;
} // namespace tindral

namespace quorvel {

class HomeCueCardView;
class InGameCueStarView;

/// The canvas that the rank-up draws its card on, apart from the screen: first the card that burns, then the card
/// that rises, each with its own entrance. Its clips report their ends.
class CanvasRankupAnimationView : public Component {
public:
    /// Brings in the card to burn.
    void Show();
    /// Turns the canvas card into the rising cue's card and brings it in.
    void ShowCardToUpgrade(const std::shared_ptr<vOCueCardData>& data);
    void ClearStarRankOnToUpgradeCard() const;
    Ref<HomeCueCardView> GetSourceCard() const { return m_sourceCard; }
    /// While set, what shows the canvas elsewhere follows it every frame.
    void ForceUpdate(bool value);

    void FinishedIntroToBurn() { IntroCardToBurnFinished(); }
    void FinishedIntroToUpgrade() { IntroCardToUpgradeFinished(); }

    Event<> IntroCardToBurnFinished;
    Event<> IntroCardToUpgradeFinished;

protected:
    void bind(Binder& scene) override;
    void onEnable() override;

private:
    Ref<Animator> m_animator;
    Ref<HomeCueCardView> m_sourceCard;
    Ref<SceneObject> m_dummyCard;
};

/// The burn that eats the card from below, and the embers, flames and sparks along its edge.
class RankUpMaskView : public Component {
public:
    void FinishedMaskIntro() { DidFinishMaskIntro(); }
    /// The slow embers and the steady flame stop coming.
    void CapSlowParticles();
    void CapFastParticles();
    void CapAllParticles();
    void StartLargeStarSequence() { LargeStarFlag(); }
    void HideStarGlow() { HideLargeStarGlow(); }

    Event<> DidFinishMaskIntro;
    Event<> DoneBurning;
    Event<> LargeStarFlag;
    Event<> HideLargeStarGlow;

protected:
    void bind(Binder& scene) override;

private:
    Ref<SceneObject> m_slowParticles;
    Ref<SceneObject> m_steadyParticles;
    Ref<SceneObject> m_fastParticles;
};

/// The large star that rises from the ashes and flies onto the next rank star.
class LargeStarView : public Component {
public:
    void StartAnimationSequence_0() const;
    void StartAnimationSequence_1() const;
    /// The landing; the trail stops first.
    void StartAnimationSequence_2() const;
    void SetAnimationDefault() const;
    void FinishedLargeStarTrail();
    void FinishedLargeStarAnimation() { DidFinishedAnimation(); }

    Event<> DidFinishedAnimation;

protected:
    void bind(Binder& scene) override;

private:
    Ref<Animator> m_animator;
    Ref<SceneObject> m_trail;
};

/// The light behind the rising card and the statistics beside it.
class CueContentView : public Component {
public:
    void TurnOffParticles();
    void FinishedContentAnimation() { CycleComplete(); }

    Event<> CycleComplete;

protected:
    void bind(Binder& scene) override;

private:
    Ref<SceneObject> m_particles;
};

/// The rising cue's card as it stands at the end.
class TargetCardView : public Component {
public:
    /// Shows the data for a rank-up: no bookmark, in-use tab or advancement arrow.
    void CueDataSource(const std::shared_ptr<vOCueCardData>& data) const;
    void UpdateRanking(int rank) const;
    void UpdateType() const;
    void TurnOffArrowAnimation() const;
    Ref<HomeCueCardView> GetCueCard() const { return m_card; }
    /// The gold star at that index of the card's row.
    Ref<SceneObject> GetStar(int index) const;
    void Finish() { TargetCardDidFinished(); }

    Event<> TargetCardDidFinished;

protected:
    void bind(Binder& scene) override;

private:
    Ref<HomeCueCardView> m_card;
    Ref<InGameCueStarView> m_starView;
};

} // namespace quorvel
