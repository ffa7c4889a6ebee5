/*
 * Chooses the header group that matches the current season and refreshes its clock on every
 * update. Show subscribes to the local signals, reads the season id and then evaluates it; a
 * SeasonRoomAlive signal runs the same path again while the header is on display.
 */
#include "game/rooms/season/SeasonRoomHeaderView.h"

#include "engine/scene/Binder.h"
#include "game/model/ApplicationModel.h"
#include "game/rooms/TimeLeft.h"
#include "game/rooms/model/SeasonRoomManager.h"
#include "game/rooms/season/SeasonHeaderGroupView.h"

namespace quorvel {

REGISTER_COMPONENT(SeasonRoomHeaderView);

void SeasonRoomHeaderView::bind(Binder& scene) {
    scene.field("m_container", m_container);
    scene.field("m_seasonHeaderGroupViews", m_seasonHeaderGroupViews);
}

void SeasonRoomHeaderView::Show() {
    // Show also runs from the signal handler, so a plain add would register the handler again each
    // time.
    applicationModel().BroadCastLocalAction.addUnique(this, &SeasonRoomHeaderView::OnReceiveLocalSignal);
    m_onDisplay = true;
    UpdateSeasonRoomId();
    EvaluateSeasonRoom();
}

void SeasonRoomHeaderView::Hide() {
    setActive(false);
    m_onDisplay = false;
}

void SeasonRoomHeaderView::UpdateSeasonRoomId() {
    m_seasonRoomID = SeasonRoomManager::Instance().GetCurrentSeasonRoomID();
}

void SeasonRoomHeaderView::EvaluateSeasonRoom() {
    if (m_seasonRoomID == SeasonRoomID::Murrowin) {
        // Hide also clears m_onDisplay, so a later SeasonRoomAlive does not bring the header back
        // until Show is called from outside.
        Hide();
        return;
    }
    // Cleared first, so that a season without a group hides the header and ComputeTime returns
    // early.
    m_activeHeaderGroup = nullptr;
    for (const auto& group : m_seasonHeaderGroupViews) {
        const bool current = group->GetSeasonRoomId() == m_seasonRoomID;
        group->setActive(current);
        if (current)
            m_activeHeaderGroup = group;
    }
    setActive(m_activeHeaderGroup && !SeasonRoomManager::Instance().IsUsinDummySeasonRoom());
    ComputeTime();
}

void SeasonRoomHeaderView::ComputeTime() {
    if (!m_activeHeaderGroup)
        return;
    const auto left = TimeLeft::ofSeason();
    m_container->setActive(left.has_value());
    m_activeHeaderGroup->UpdateDetails(!left ? "" : left->hasStarted ? left->text() : left->labelledText());
}

// The placeholder signal hides the header but leaves m_onDisplay set, so a real season room can
// still bring it back.
void SeasonRoomHeaderView::OnReceiveLocalSignal(const LocalSignal& signal) {
    if (signal.EventType == LocalEvents::SeasonRoomAlive && m_onDisplay)
        Show();
    else if (signal.EventType == LocalEvents::SeasonRoomHasDummyComingSoon)
        setActive(false);
}

} // namespace quorvel
