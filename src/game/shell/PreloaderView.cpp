/*
 * Drives the loading overlay: on waking it hands itself to the preloader manager and is kept
 * across scene changes, and on starting it asks for the application scene unless that is loaded.
 * `Show` rewinds the animation and empties the bar; `Hide` fills the bar and plays the way out.
 */
#include "game/shell/PreloaderView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/PreloaderManager.h"

#include <fmt/core.h>

namespace quorvel {

REGISTER_COMPONENT(PreloaderView);

void PreloaderView::bind(Binder& scene) {
    scene.field("m_preloaderBar", m_preloaderBar);
    scene.field("m_loadingText", m_loadingText);
    scene.field("m_loadingTextBlack", m_loadingTextBlack);
    scene.field("m_animator", m_animator);
    scene.handler("OnHidden", &PreloaderView::OnHidden);
}

void PreloaderView::onWake() {
    // Registered on waking, so that the overlay is known before `onStart` calls `LoadScene`.
    PreloaderManager::Instance().m_preloader = this;
    object()->keepAcrossScenes();
}

void PreloaderView::onStart() {
    if (!PreloaderManager::IsApplicationSceneLoaded())
        PreloaderManager::Instance().LoadScene(PreloaderManager::applicationScene);
}

void PreloaderView::Show() {
    setActive(true);
    m_animator->rewind();
    showProgress(0);
}

void PreloaderView::showProgress(float progress) {
    m_preloaderBar->setFillAmount(progress);
    // At 0 the label is blank instead of "0%"; 0.456 reads "46%".
    m_loadingText->setText(progress > 0 ? fmt::format("{:.0f}%", progress * 100) : "");
    m_loadingTextBlack->setText(m_loadingText->text());
}

void PreloaderView::Hide() {
    showProgress(1);
    m_animator->play("Out");
}

} // namespace quorvel
