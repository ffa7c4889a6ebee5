/*
 * Runs a loading bar through four stages on a timer, with no link to real progress. The first two
 * raise it to its holding value, where a notice opens again and again after a wait. Finalize
 * switches to the last two, which show the full bar and then close the dialog. Each change of
 * stage goes through enter, which restarts the stage's clock.
 */
#include "game/ui/loader/PleaseWaitDialogAsLoaderView.h"

#include "base/Clock.h"
#include "engine/app/Screen.h"
#include "engine/scene/Binder.h"
#include "game/model/config/MessagesConfig.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

REGISTER_COMPONENT(PleaseWaitDialogAsLoaderView);

void PleaseWaitDialogAsLoaderView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    m_bar.bind(scene);
}

void PleaseWaitDialogAsLoaderView::Show() {
    BaseDialog::Show();
    m_bar.clear();
    enter(Stage::ToMiddle);
}

void PleaseWaitDialogAsLoaderView::OnClose() {
    // A dialog that is already closing must not close the notices a second time.
    if (isClosing())
        return;
    const auto popups = PopupManager::GetInstance();
    popups->ClosePopup(PopupId::NoticePopup);
    popups->ClosePopup(PopupId::DisconnectionPopup);
    BaseDialog::OnClose();
}

void PleaseWaitDialogAsLoaderView::HoldNotice() {
    // The routine reads this flag after its delay, so a wait that is already running ends without
    // a notice too.
    m_noticeHeld = true;
    object()->set("held", true);
}

void PleaseWaitDialogAsLoaderView::enter(Stage stage) {
    m_state = stage;
    m_elapsedTime = 0;
    // Otherwise a notice still waiting could open after Finalize.
    waitCoroutine.cancel();
}

void PleaseWaitDialogAsLoaderView::onUpdate() {
    // With the defaults, 15 units of stage time at 20 times speed pass in 0.75 seconds, and the 25
    // of the next stage in 1.25.
    if (m_state == Stage::ToMiddle && rise(m_startValue, m_midValue, m_duration))
        enter(Stage::ToHold);

    // Not an else branch: the frame that ends the first rise also begins the second.
    if (m_state == Stage::ToHold) {
        // Stays true once the bar has arrived, so a new wait starts as soon as the last one has
        // ended.
        if (rise(m_midValue, m_cachedValue, m_cachedDuration) && !waitCoroutine.isRunning())
            waitCoroutine = startRoutine(noticeAfterWait());
    } else if (m_state == Stage::Final) {
        showPercent(m_finalValue);
        // Restarts the clock, so the picture wait counts from the full bar, and in real seconds.
        enter(Stage::Done);
    } else if (m_state == Stage::Done) {
        // What it uncovers is shown whole: the pictures that came into view with it are still read off the main thread
        // in the first frames, and would pop in one by one. A slow disk does not hold the player for long.
        m_elapsedTime += Clock::deltaTime();
        if (!Screen::readingPictures() || m_elapsedTime >= m_longestPictureWait)
            OnClose();
    }
}

bool PleaseWaitDialogAsLoaderView::rise(float from, float to, float duration) {
    m_elapsedTime += Clock::deltaTime() * static_cast<float>(m_multiplier);
    showPercent(mix(from, to, m_elapsedTime / duration));
    return m_elapsedTime >= duration;
}

void PleaseWaitDialogAsLoaderView::showPercent(float percent) {
    // The figure is cut off, not rounded: 69.9 shows as 69% with a fill of 0.699.
    m_bar.show(std::to_string(static_cast<int>(percent)) + "%", percent / m_finalValue);
}

Routine PleaseWaitDialogAsLoaderView::noticeAfterWait() {
    co_await delaySeconds(m_waitingTime);
    if (m_noticeHeld)
        co_return;
    PopupManager::GetInstance()->OpenPopup(PopupId::NoticePopup, {}, {}, MessagesConfig::MSG_CONNECTION_1(),
                                           MessagesConfig::MSG_CONNECTION_2());
}

} // namespace quorvel
