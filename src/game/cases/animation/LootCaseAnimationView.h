#pragma once

#include "base/Event.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace tindral {
class Animator;
class Image;
} // namespace tindral

namespace quorvel {

/// The cue case of an opening: it drops in, waits for a tap, opens, and shakes out one reward card a tap.
class LootCaseAnimationView : public Component {
public:
    /// Drops the case in, unless the result of a match is on screen.
    void Show();
    void Hide() { setActive(false); }
    void SetLootBoxImage(const Sprite& sprite);
    /// A tap on the case.
    void OnClickSequence();
    /// Dropped in and shut: the next tap opens it.
    bool IsWaitingForOpening() const { return AnimationState == 1; }
    void IndividualAnimationUnitDone() { AnimationState = 3; }
    void SequenceDone() { AnimationState = -2; }
    void StopAnimation();
    void StartExitAnimationAnimation();

    // Clip events.
    void IntroPhase1Done();
    void IntroPhase2Done();
    void IntroDone() { AnimationState = 2; }
    void ReleaseReward() { OnTriggeredRewardRelease(); }
    void ExitDone() { OnExitDone(); }
    void PlayCaseDropSFX();
    void PlayShimmerSFX();
    void PlayCaseOpening1SFX();
    void PlayCaseOpening2SFX();

    Event<> OnIntroDone;
    Event<> OnExitDone;
    Event<> OnTriggeredRewardRelease;

    /// 0 dropping in, 1 waiting for the first tap, -1 busy, 2 open, 3 ready for the next card, -2 done.
    int AnimationState = 0;

protected:
    void bind(Binder& scene) override;

private:
    Ref<Animator> m_animator;
    Ref<Image> m_frontImageClosed;
    Ref<Image> m_frontImageOpen;
};

} // namespace quorvel
