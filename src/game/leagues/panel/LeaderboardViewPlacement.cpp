// Where the player's row lands after a population, and the flight that takes it there.
#include "engine/localization/Localization.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/leagues/panel/LeaderboardFlyingRenderer.h"
#include "game/leagues/panel/LeaderboardRenderer.h"
#include "game/leagues/panel/LeaderboardView.h"
#include "game/leagues/panel/LeaderboardViewModel.h"
#include "game/model/ApplicationModel.h"
#include "game/ui/scroll/ScrollToPosition.h"
#include "game/ui/tweens/TweenHelper.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

constexpr float durationWithoutEarlierPlace = 0.1F;
constexpr double shiftDelayMs = 350;
constexpr double answerDelayMs = 1000;
// Resting points of the own row in a list of at least this many rows: 0 and 1 for the first two
// places, 2 for all in the middle, 3 and 4 for the last two.
constexpr int slotCount = 5;

} // namespace

// The player's row is out of m_players until putPlayerRowBack, so sIndex may equal the row count;
// with 10 rows, 10 becomes 9. An empty list gives 0, which is no valid index either, so callers
// need at least one row.
int LeaderboardView::PlayerIndexCatcher(int value) const {
    return std::max(0, std::min(value, rowCount() - 1));
}

// With 10 rows, 2 to 8 give slot 2, 9 gives 3 and 10 gives 4. A list shorter than the slots uses
// the place itself. AssignPlayerData deals with places 0 and 1 before it asks here.
int LeaderboardView::GetGroupIndex(int s) const {
    const int n = rowCount();
    if (n < slotCount)
        return s >= 0 && s < n ? s : -1;
    if (s <= 1)
        return s - 1;
    if (s >= n)
        return slotCount - 1;
    return s == n - 1 ? slotCount - 2 : 2;
}

// Converted at each call because the points are stored in the view's space. m_refPoints must not
// be empty, which AssignPlayerData checks first; a slot outside the range takes the nearest end.
Vec2 LeaderboardView::refPoint(int slot) const {
    const int last = static_cast<int>(m_refPoints.size()) - 1;
    return object()->localToWorld(m_refPoints.at(static_cast<std::size_t>(std::clamp(slot, 0, last))));
}

Vec2 LeaderboardView::rowPosition(int index) const {
    return m_players.at(static_cast<std::size_t>(index))->worldPosition();
}

float LeaderboardView::ComputeDuration(Vec2 pointA, Vec2 pointB, float maxDuration) const {
    const float seconds = std::hypot(pointA.x - pointB.x, pointA.y - pointB.y) * m_durationScale;
    return std::clamp(seconds, m_minimumScrollSpeed, std::max(m_minimumScrollSpeed, maxDuration));
}

void LeaderboardView::setIgnoresLayout(const Ref<SceneObject>& row, bool ignore) const {
    if (const auto element = row->component<LayoutElement>())
        element->ignoreLayout = ignore;
}

void LeaderboardView::setLayoutOn(bool on) const {
    m_container->component<VerticalLayout>()->setEnabled(on);
}

void LeaderboardView::AssignPlayerData(int index) {
    // After a change of division the own row starts out with the old entry and holds the new one
    // as pending; LastStepDone puts the current entry in.
    if (m_divisionChanged && previousPlayerData) {
        m_playerRenderer->UpdatePlayerAvatar(*previousPlayerData);
        m_playerRenderer->SetLeaderboardData(previousPlayerData);
        m_playerRenderer->PendingLeaderboardData = currentPlayerData;
    } else if (currentPlayerData) {
        m_playerRenderer->UpdatePlayerAvatar(*currentPlayerData);
        m_playerRenderer->SetLeaderboardData(currentPlayerData);
    }
    m_playerRenderer->SetPlayerRank(index);
    m_playerRenderer->SetPlayerName(Localization::translate("LEAGUE_YOU"));

    const int n = rowCount();
    if (!DidAssignReferences()) {
        stopEarly();
        return;
    }
    if (sIndex <= 1)
        m_flyingRendererTargetPos = refPoint(sIndex);
    else if (sIndex == n)
        m_flyingRendererTargetPos = refPoint(n < slotCount ? sIndex : slotCount - 1);
    else if (sIndex == n - 1)
        m_flyingRendererTargetPos = refPoint(n < slotCount ? GetGroupIndex(sIndex) : slotCount - 2);
    else
        m_flyingRendererTargetPos = refPoint(GetGroupIndex(sIndex));
    m_flyingRendererContainer->object()->setActive(true);

    bool animate = false;
    // The first placement uses up the flag and never flies. After that a change of division flies,
    // except in the pass over the previous data. Otherwise only a better, thus smaller, rank does:
    // 4 after 7 flies, while 7 after 4 or an equal rank is placed at once.
    if (std::exchange(m_isFirstPass, false))
        animate = false;
    else if (m_divisionChanged)
        animate = !m_forPreviousData;
    else
        animate = m_currentRank < m_previousRank;

    if (animate)
        StartAnimation();
    else
        m_display.add(QuickDisplay());
}

void LeaderboardView::StartAnimation() {
    m_animating = true;
    duration = pIndex < 0 ? durationWithoutEarlierPlace
                          : ComputeDuration(rowPosition(PlayerIndexCatcher(sIndex)),
                                            rowPosition(PlayerIndexCatcher(pIndex)), OFFSET_TIME);
    m_flyingRendererContainer->EndPosition = m_flyingRendererTargetPos;
    const int n = rowCount();
    // A place near either end takes the route through RendererMovementOnly, which waits a frame
    // and may first have to put the player's row into the list. With 10 rows, places 2 to 7 scroll
    // directly.
    if (sIndex >= 2 && sIndex < n - 2)
        m_flyingRendererContainer->StartedToMove.add(this, &LeaderboardView::FlyingRendererMoveFinished);
    else
        m_flyingRendererContainer->StartedToMove.add(this, &LeaderboardView::RendererMovementOnly);
    m_flyingRendererContainer->StartExpand(m_flyingPlayerRendererTravelSpeed * duration);
}

void LeaderboardView::FlyingRendererMoveFinished() {
    // Raised as the flight sets off, so the scroll runs alongside it. The handler removes itself
    // because the next flight may pick the other one.
    m_flyingRendererContainer->StartedToMove.remove(this, &LeaderboardView::FlyingRendererMoveFinished);
    scrollAnimated();
}

void LeaderboardView::RendererMovementOnly() {
    m_flyingRendererContainer->StartedToMove.remove(this, &LeaderboardView::RendererMovementOnly);
    m_display.add(RendererMovementFinished());
}

Task LeaderboardView::RendererMovementFinished() {
    co_await endOfFrame();
    // At the bottom the scroll's target is the player's own row, so it has to be in the list,
    // visible and laid out for a frame before scrolling. With 10 other rows and place 10, the
    // count becomes 11 and scrollAnimated takes its bottom case.
    if (m_atBottom) {
        putPlayerRowBack();
        setIgnoresLayout(m_currentPlayerGo, false);
        m_currentPlayerGo->component<LeaderboardRenderer>()->SetCanvasValue(1);
        m_currentPlayerGo->setActive(true);
        co_await endOfFrame();
    }
    scrollAnimated();
}

void LeaderboardView::scrollAnimated() {
    m_scrollView->vertical = true;
    m_scrollTo->scrollDuration = duration;
    const int n = rowCount();
    const bool top = sIndex < 2;
    const bool middle = !top && sIndex < n - 1;
    // Exactly one of the three flags, in the order top, bottom, middle, is true. The follow-up
    // joins m_display so that cancelDisplay can end it.
    m_scrollTo->AnimateScrollToChildWithOptions(m_players.at(static_cast<std::size_t>(PlayerIndexCatcher(sIndex))), top,
                                                !top && !middle, middle,
                                                guarded(this, [this] { m_display.add(OnMoveFinished()); }));
}

void LeaderboardView::putPlayerRowBack() {
    // Both the bottom route and OnMoveFinished call this, so a row already in the list is left
    // alone.
    if (!m_currentPlayerGo || std::ranges::find(m_players, m_currentPlayerGo) != m_players.end())
        return;
    const int at = std::clamp(sIndex, 0, rowCount());
    m_players.insert(m_players.begin() + at, m_currentPlayerGo);
}

Task LeaderboardView::OnMoveFinished() {
    m_scrollView->vertical = false;
    putPlayerRowBack();
    co_await endOfFrame();
    co_await delay(shiftDelayMs);

    // The layout would pull the rows back while they are being moved by hand.
    setLayoutOn(false);
    bool moved = false;
    for (int i = 0; i < rowCount(); ++i) {
        const Ref<SceneObject>& row = m_players[static_cast<std::size_t>(i)];
        row->component<LeaderboardRenderer>()->SetCanvasValue(1);
        row->setActive(true);
        if (i <= sIndex)
            continue;
        if (!std::exchange(moved, true)) {
            m_tweens->TweenDone.add(this, &LeaderboardView::OnTweenElementDone);
            m_tweens->AllTweensComplete.add(this, &LeaderboardView::OnAllTweensComplete);
        }
        // OnTweenElementDone turns the layout on again at the first finished row, so those still
        // moving must be exempt from it.
        setIgnoresLayout(row, true);
        const Vec2 from = row->worldPosition();
        m_tweens->StartTween(row, Vec2{from.x, from.y + yDifference}, m_rendererSyncSpeed);
    }
    // Without a row after the player's, no tween starts and no completion event would come, so the
    // last step is started here.
    if (!moved)
        m_display.add(LastStepDone());
}

void LeaderboardView::OnTweenElementDone(const Ref<SceneObject>& row) {
    setIgnoresLayout(row, false);
    setLayoutOn(true);
}

void LeaderboardView::OnAllTweensComplete() {
    m_display.add(finishRowShift());
}

Task LeaderboardView::finishRowShift() {
    co_await endOfFrame();
    m_tweens->TweenDone.remove(this, &LeaderboardView::OnTweenElementDone);
    m_tweens->AllTweensComplete.remove(this, &LeaderboardView::OnAllTweensComplete);
    for (const Ref<SceneObject>& row : m_players)
        setIgnoresLayout(row, false);
    setLayoutOn(true);
    co_await LastStepDone();
}

// Expects at least one row. Unlike scrollAnimated, both top places aim at the first row, and there
// is no callback: the caller goes on by itself.
void LeaderboardView::scrollAtOnce(int n) {
    const auto child = [this](int index) { return m_players.at(static_cast<std::size_t>(index)); };
    if (sIndex < 2)
        m_scrollTo->AnimateScrollRoutineWithOptionsNoAnim(child(0), true, false, false);
    else if (sIndex < n - 1)
        m_scrollTo->AnimateScrollRoutineWithOptionsNoAnim(child(PlayerIndexCatcher(sIndex)), false, false, true);
    else
        m_scrollTo->AnimateScrollRoutineWithOptionsNoAnim(child(n - 1), false, true, false);
}

void LeaderboardView::showRowsFrom(int index) {
    for (int i = std::max(0, index); i < rowCount(); ++i) {
        const Ref<SceneObject>& row = m_players[static_cast<std::size_t>(i)];
        setIgnoresLayout(row, false);
        row->component<LeaderboardRenderer>()->SetCanvasValue(1);
        row->setActive(true);
    }
}

Task LeaderboardView::QuickDisplay() {
    if (!isActiveInHierarchy()) {
        stopEarly();
        co_return;
    }
    co_await endOfFrame();
    // The player's row goes back to its place in the layout, under the own row, and the rows after it keep theirs.
    // Pushed a row down, as the flight's ending does, the player's row would show a second time below the own row.
    if (!m_atBottom) {
        scrollAtOnce(rowCount());
        putPlayerRowBack();
        co_await endOfFrame();
        m_scrollView->vertical = false;
        showRowsFrom(sIndex);
    } else {
        // Here the player's row is the end of the list, so it must be in place and laid out for a
        // frame before the scroll can reach it. In the other case the scroll comes first.
        putPlayerRowBack();
        showRowsFrom(sIndex);
        co_await endOfFrame();
        m_scrollView->vertical = false;
        scrollAtOnce(rowCount());
    }
    LayoutRule::applyAll();
    m_flyingRendererContainer->CapToPosition(m_flyingRendererTargetPos);
    m_flyingRendererContainer->EndPosition = m_flyingRendererTargetPos;
    co_await LastStepDone();
}

Task LeaderboardView::LastStepDone() {
    m_displayRunning = false;
    m_animating = false;
    if (currentPlayerData) {
        m_playerRenderer->UpdatePlayerAvatar(*currentPlayerData);
        m_playerRenderer->SetLeaderboardData(currentPlayerData);
    }
    m_playerRenderer->SetPlayerName(Localization::translate("LEAGUE_YOU"));
    // The pass over the previous data sends no answer and leaves the division header alone.
    if (m_forPreviousData) {
        EndPreviousDataPass();
        co_return;
    }
    SetDivisionInfo(m_viewModel->GetCurrentPlayerData());
    co_await delay(answerDelayMs);
    // Cleared only after the wait: a display cancelled during that second still owes its answer,
    // and answerIfOwed can send it.
    m_owesAnswer = false;
    broadcastAnimation(LocalEvents::AnimationEventLeaderboardStartAnimationRendererDone);
}

// Ends the waiting steps first, then detaches whichever handlers the flight or the row shift had
// added, so that no late event carries a cancelled display on. m_owesAnswer and m_displayRunning
// keep their values for the caller to settle.
void LeaderboardView::cancelDisplay() {
    m_display.cancelAll();
    m_animating = false;
    m_flyingRendererContainer->StartedToMove.remove(this, &LeaderboardView::FlyingRendererMoveFinished);
    m_flyingRendererContainer->StartedToMove.remove(this, &LeaderboardView::RendererMovementOnly);
    m_flyingRendererContainer->Cancel();
    m_scrollTo->stopRoutines();
    m_tweens->TweenDone.remove(this, &LeaderboardView::OnTweenElementDone);
    m_tweens->AllTweensComplete.remove(this, &LeaderboardView::OnAllTweensComplete);
}

void LeaderboardView::answerIfOwed() {
    // Clearing the flag before the broadcast makes a second call, even one from within a handler,
    // do nothing.
    if (std::exchange(m_owesAnswer, false))
        broadcastAnimation(LocalEvents::AnimationEventLeaderboardStartAnimationRendererDone);
}

} // namespace quorvel
