/*
 * Runs the loot case as a small state machine held in AnimationState. Show resets it to 0, clip
 * events and the owner's calls move it on, and taps act only in states 1, 2 and 3. The usual path
 * is 0, 1, -1 while opening, 2 once open, then 3 and -1 in turn for the cards, until SequenceDone
 * sets -2.
 */
#include "game/cases/animation/LootCaseAnimationView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(LootCaseAnimationView);

namespace {

void play(std::string_view sound) {
    AudioManager::Instance().PlaySfx(sound);
}

} // namespace

void LootCaseAnimationView::bind(Binder& scene) {
    scene.field("m_animator", m_animator);
    scene.field("m_frontImageClosed", m_frontImageClosed);
    scene.field("m_frontImageOpen", m_frontImageOpen);
    scene.handler("IntroPhase1Done", &LootCaseAnimationView::IntroPhase1Done);
    scene.handler("IntroPhase2Done", &LootCaseAnimationView::IntroPhase2Done);
    scene.handler("IntroDone", &LootCaseAnimationView::IntroDone);
    scene.handler("ReleaseReward", &LootCaseAnimationView::ReleaseReward);
    scene.handler("ExitDone", &LootCaseAnimationView::ExitDone);
    scene.handler("PlayCaseDropSFX", &LootCaseAnimationView::PlayCaseDropSFX);
    scene.handler("PlayShimmerSFX", &LootCaseAnimationView::PlayShimmerSFX);
    scene.handler("PlayCaseOpening1SFX", &LootCaseAnimationView::PlayCaseOpening1SFX);
    scene.handler("PlayCaseOpening2SFX", &LootCaseAnimationView::PlayCaseOpening2SFX);
}

void LootCaseAnimationView::PlayCaseDropSFX() {
    play("sfx_case_drop");
}

void LootCaseAnimationView::PlayShimmerSFX() {
    play("sfx_case_shimmer_2");
}

void LootCaseAnimationView::PlayCaseOpening1SFX() {
    play("sfx_case_open_1");
}

void LootCaseAnimationView::PlayCaseOpening2SFX() {
    play("sfx_case_open_2");
}

// While the game over overlay is up this returns before touching anything, so the state and the
// visibility stay as they were.
void LootCaseAnimationView::Show() {
    if (CueRewardMonitor::OnGameOverOverlay)
        return;
    setActive(true);
    // IntroPhase1Done acts only in state 0, so without this reset a case shown again would not
    // become tappable.
    AnimationState = 0;
    play("sfx_case_drop");
    m_animator->setTrigger("intro");
}

// The closed and open images take the same sprite.
void LootCaseAnimationView::SetLootBoxImage(const Sprite& sprite) {
    m_frontImageClosed->setSprite(sprite);
    m_frontImageOpen->setSprite(sprite);
}

// State 1 starts the opening and goes busy until IntroDone sets 2. The first shake leaves 3; a tap
// in 3 shakes again and leaves -1, which holds off taps until IndividualAnimationUnitDone sets 3.
// In 0, -1 and -2 a tap does nothing.
void LootCaseAnimationView::OnClickSequence() {
    switch (AnimationState) {
    case 1:
        m_animator->setTrigger("introopenning");
        AnimationState = -1;
        break;
    case 2:
        m_animator->setTrigger("shake");
        AnimationState = 3;
        break;
    case 3:
        m_animator->setTrigger("shake");
        AnimationState = -1;
        break;
    default:
        break;
    }
}

// The guard ignores an event that comes once the state has moved on; otherwise a late one would
// put the case back to waiting for its first tap.
void LootCaseAnimationView::IntroPhase1Done() {
    if (AnimationState != 0)
        return;
    AnimationState = 1;
    m_animator->setTrigger("introidle");
    AudioManager::Instance().PlaySfx("sfx_case_shimmer_loop", true, false);
}

void LootCaseAnimationView::IntroPhase2Done() {
    QuorvelLogger::Log("LootCaseAnimationView: IntroPhase2Done");
}

// Changes only the animator: AnimationState keeps its value until Show or another step sets it.
void LootCaseAnimationView::StopAnimation() {
    m_animator->stop();
    m_animator->setTrigger("hide");
}

void LootCaseAnimationView::StartExitAnimationAnimation() {
    if (m_animator)
        m_animator->setTrigger("exit");
}

} // namespace quorvel
