/*
 * Drives the pot's animator with the triggers show, hide and deactivate, and passes its clip
 * events on: the handlers bound here raise IntroDone, DefaultDone and HideDone for listeners.
 */
#include "game/gameover/GameOverPrizePotView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(GameOverPrizePotView);

void GameOverPrizePotView::bind(Binder& scene) {
    scene.field("m_prizePotAnim", m_prizePotAnim);
    scene.handler("OnIntroDone", &GameOverPrizePotView::OnIntroDone);
    scene.handler("OnDefaultDone", &GameOverPrizePotView::OnDefaultDone);
    scene.handler("OnHideDone", &GameOverPrizePotView::OnHideDone);
}

void GameOverPrizePotView::StartPrizePotIntro() const {
    m_prizePotAnim->setTrigger("show");
}

void GameOverPrizePotView::HidePrizePot() const {
    m_prizePotAnim->setTrigger("hide");
}

// Sends nothing when the animator is inactive or disabled.
void GameOverPrizePotView::DeactivatePrizePot() const {
    if (m_prizePotAnim->isActiveAndEnabled())
        m_prizePotAnim->setTrigger("deactivate");
}

} // namespace quorvel
