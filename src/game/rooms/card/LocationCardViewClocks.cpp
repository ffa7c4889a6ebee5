// The room card's clocks and reminder, and the states of a season room.
#include "base/DateText.h"
#include "base/Json.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/home/services/NotificationManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/rooms/TimeLeft.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/rooms/card/StartNowShadow.h"
#include "game/rooms/model/SeasonRoomManager.h"
#include "game/rooms/season/SeasonRoomDummyGroupComponent.h"
#include "game/ui/animation/BasicAnimationHandler.h"

#include <nlohmann/json.hpp>

namespace quorvel {

namespace {

bool hasDummySeasonRoom() {
    return SeasonRoomManager::Instance().IsUsinDummySeasonRoom();
}

std::string reminderId(const Room& room) {
    // Scheduling and cancelling must build the same id, or a reminder could not be withdrawn. Room
    // 5 gives "room5".
    return "room" + std::to_string(room.getRoomID());
}

std::optional<TimeLeft> rewardTimeLeft(const Room& room) {
    return TimeLeft::of(room.getReward().getRewardStartTime(), room.getReward().getRewardEndTime());
}

} // namespace

void LocationCardView::SetTimerText(std::string_view value, bool IsEnableGreen) {
    timeCountInfo->setText(value);
    // An empty text hides the clock.
    EnableTopUIClockSet(!value.empty(), IsEnableGreen);
}

void LocationCardView::EnableTopUIClockSet(bool enabled, bool IsEnableGreen) {
    m_topUIClockset->setActive(enabled);
    const std::string_view state = IsEnableGreen ? "clock_ending" : "clock_Idle";
    // The carousel calls this once a second, so the state is played only when it changes. The
    // check comes after setActive because it needs the clock's new visibility.
    if (m_topUIClockset->isActiveAndEnabled() && m_topUIClockset->state() != state)
        m_topUIClockset->play(state);
}

void LocationCardView::ShowTimeClock(bool value) {
    if (!hasRoom())
        return;
    // A placeholder has no clock, and returning here also leaves any reminder as it is.
    if (m_locationData->IsDummy || m_seasonRoomState == SeasonRoomState::Dummy || (m_isFlyer && hasDummySeasonRoom())) {
        m_clockSet->setActive(false);
        return;
    }

    // Until a season room's state is decided, its clock keeps its present visibility.
    if (!IsSeasonRoom || m_seasonRoomState != SeasonRoomState::None)
        m_clockSet->setActive(value);
    // For an ordinary room the caller says whether the case is still waiting; a season room goes
    // by its own state and ignores the argument here.
    const bool waiting = IsSeasonRoom ? m_seasonRoomState == SeasonRoomState::StartsIn : value;
    // During the progress animation the reveal is left alone, as animateProgress settles it at the
    // end.
    if (!m_hasProgressAnimation)
        revealStartNow(waiting);
    if (waiting)
        ScheduleNotification();
    else
        cancelNotification();
}

bool LocationCardView::showsStartNow() const {
    return m_clockSet->isActiveSelf() && m_start_now_button->isActiveSelf();
}

void LocationCardView::revealStartNow(bool revealed) {
    if (revealed)
        m_revealNowComponent->StartReveal();
    else
        m_revealNowComponent->HideReveal();
    // The clock also moves up without a reveal when the start button is showing beside it, so both
    // have to be in their final state before this is called.
    const bool raised = revealed || showsStartNow();
    m_time_limit_container->setLocalPosition(raised ? m_clockPositionReveal : m_clockPositionOriginal);
}

void LocationCardView::ScheduleNotification() {
    // ShowTimeClock comes here every second while the room waits, and the flag lets one reminder
    // through until cancelNotification clears it. It lives in the room's record, so cards that
    // share the record share it too.
    if (std::exchange(m_locationData->IsScheduled, true))
        return;
    const Json reminder{
        {"id", reminderId(room())},
        {"title", QuorvelLocalization::Translate("ROOM_REMINDER_TITLE", "Your Next Case is Here!")},
        {"body", QuorvelLocalization::Translate("ROOM_REMINDER_BODY",
                                                "Progress through the new Room Case and earn your exclusive rewards.")},
        {"deliveryTime", dateText::utc(room().getReward().getRewardStartTime())},
    };
    broadcast(LocalEvents::NotificationSend, {.Payload = reminder.dump()});
}

void LocationCardView::cancelNotification() {
    if (std::exchange(m_locationData->IsScheduled, false))
        NotificationManager::CancelNotificationById(reminderId(room()));
}

void LocationCardView::EnableSeasonRoomComingSoon(bool comingSoon) {
    if (!IsSeasonRoom || !hasRoom() || m_locationData->IsPracticeRoom || m_locationData->IsArcadeRoom)
        return;
    if (comingSoon || hasDummySeasonRoom() || m_locationData->IsDummy)
        TurnOnSeasonRoomDummy();
    else
        showSeasonReward();
}

void LocationCardView::SetSesaonRoomFlyerDisplay() {
    if (!m_isFlyer || !hasRoom())
        return;
    if (hasDummySeasonRoom()) {
        TurnOnSeasonRoomDummy();
        return;
    }
    showSeasonReward();
    // The flyer uses the top clock instead of the case's clock. Its text is empty, and the clock
    // hidden, when the reward is over or has no end; the ending look is used only before the
    // start.
    m_clockSet->setActive(false);
    const auto left = rewardTimeLeft(room());
    SetTimerText(left ? left->text() : "", left && !left->hasStarted);
}

void LocationCardView::ForceLockSeasonRoom(bool asTest) {
    if (!m_isFlyer || !hasRoom())
        return;
    if (asTest || hasDummySeasonRoom())
        TurnOnSeasonRoomDummy();
    else
        showSeasonReward();
}

void LocationCardView::showSeasonReward() {
    const auto left = rewardTimeLeft(room());
    const bool waiting = left && !left->hasStarted;
    // A reward with no time left also becomes EndsIn, so None remains only for a card not yet
    // decided. The state is set before showComingSoon, which refreshes the buttons.
    m_seasonRoomState = waiting ? SeasonRoomState::StartsIn : SeasonRoomState::EndsIn;
    showComingSoon(false);
    revealStartNow(waiting);
}

void LocationCardView::TurnOnSeasonRoomDummy() {
    m_seasonRoomState = SeasonRoomState::Dummy;
    m_clockSet->setActive(false);
    showComingSoon(true);
    // Templates without the placeholder group stop here, before the label and countdown that go
    // with it.
    if (!m_seasonRoomDummyGroupComponent)
        return;

    // With 3 days to go the label announces the start and the countdown runs; at 0 or fewer it
    // says only that the season is coming, with no clock.
    const bool countsDown = SeasonRoomManager::DaysUntilSeasonRoomStarts() > 0;
    m_startsIn->setTerm(countsDown ? "GEN_STARTS_IN" : "GEN_COMING_SOON");
    if (countsDown)
        m_seasonRoomDummyGroupComponent->CalculateTime();
    else
        m_seasonRoomDummyGroupComponent->hideClock();
}

void LocationCardView::showComingSoon(bool comingSoon) {
    if (m_seasonRoomDummyGroupComponent)
        m_seasonRoomDummyGroupComponent->setActive(comingSoon);
    // The placeholder and the parts it replaces are switched oppositely, so they are not shown
    // together.
    for (const Ref<SceneObject>& part : m_seasonRoomComingSoonGroupList)
        part->setActive(!comingSoon);
    UpdateButtonState();
}

void LocationCardView::PlaySeasonRoomAnimation1() {
    m_seasonRoomAnimator->setTrigger("start_travel");
}

void LocationCardView::PlaySeasonRoomAnimation2() {
    // Subscribed before the trigger so that the end cannot be missed, and uniquely so that a
    // repeated call reports only once.
    m_basicAnimationHandler->OnDoneAnimation.addUnique(this, &LocationCardView::OnDonePlacement);
    m_seasonRoomAnimator->setTrigger("start_placement");
}

void LocationCardView::OnDonePlacement() {
    // Removed before the event is raised, so a listener may start another placement, and later
    // animations on the same handler do not count as one.
    m_basicAnimationHandler->OnDoneAnimation.remove(this, &LocationCardView::OnDonePlacement);
    DoneSeasonRoomFlyerPlacement();
}

} // namespace quorvel
