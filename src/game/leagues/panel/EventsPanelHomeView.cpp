/*
 * Shows and hides the home screen's leaderboard as a whole, with a special hidden state for the
 * tutorial. HideOnFTUE keeps the object active but transparent and far off screen, and Show undoes
 * this by restoring position, opacity and content.
 */
#include "game/leagues/panel/EventsPanelHomeView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/OpacityGroup.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/leagues/panel/LeaderboardView.h"

namespace quorvel {

REGISTER_COMPONENT(EventsPanelHomeView);

namespace {

constexpr float outOfSight = 5000;

// Compares the squared length, so anything shorter than 0.00001 counts as zero, which here means
// that no position has been stored.
bool isZero(Vec2 v) {
    return v.x * v.x + v.y * v.y < 1e-10F;
}

} // namespace

void EventsPanelHomeView::bind(Binder& scene) {
    scene.field("m_leaderboardView", m_leaderboardView);
}

void EventsPanelHomeView::onWake() {
    HomeSequenceManager::GetInstance().TutorialMatchStarting.add(this,
                                                                 [this] { m_leaderboardView->InitializeOnFTUE(); });
}

void EventsPanelHomeView::setLeaderboardOpacity(float opacity) const {
    if (const auto group = m_leaderboardView->component<OpacityGroup>())
        group->setAlpha(opacity);
}

Task EventsPanelHomeView::Show(int delayTime) {
    setActive(true);
    if (delayTime > 0)
        co_await delay(delayTime);
    // The scene may have been torn down during the delay, so members are touched only after this
    // check.
    if (!isAlive())
        co_return;
    if (!isZero(m_origPosition))
        m_leaderboardView->object()->setLocalPosition(m_origPosition);
    setLeaderboardOpacity(1);
    m_leaderboardView->Show(0);
    m_leaderboardView->ShowContent();
}

Task EventsPanelHomeView::Hide(int delayTime) {
    if (delayTime > 0)
        co_await delay(delayTime);
    if (!isAlive())
        co_return;
    m_leaderboardView->Hide(0);
    setActive(false);
}

Task EventsPanelHomeView::HideOnFTUE() {
    setActive(true);
    setLeaderboardOpacity(0);
    const Ref<SceneObject> view = m_leaderboardView->object();
    // Stored once only: on a second call the view may already be out of sight, and that place must
    // not become the one Show restores.
    if (isZero(m_origPosition))
        m_origPosition = view->localPosition();
    // The slots can be measured only while they are active, so this comes before HideContent
    // switches the container off.
    if (!m_leaderboardView->DidAssignReferences())
        co_await m_leaderboardView->RemovePlaceholdersOnReady();
    if (!isAlive())
        co_return;
    view->setLocalPosition(m_origPosition + Vec2{-outOfSight, outOfSight});
    m_leaderboardView->HideContent();
}

} // namespace quorvel
