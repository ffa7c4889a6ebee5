#pragma once

#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/loader/LoaderBar.h"

namespace quorvel {

/// The screen shown while logging in. Its bar measures nothing: it rises to 90 % and holds there until `Finalize`,
/// then stays at 100 % until the pictures under it have been read.
class PleaseWaitDialogAsLoaderView : public BaseDialog {
public:
    void Show() override;
    /// Jumps to 100 % and closes.
    void Finalize() { enter(Stage::Final); }
    /// What the player waits on is a dialog over the bar, such as a new player's daily reward, not the connection.
    /// A dialog in front keeps it up: no connection notice, and no progress shown behind that dialog.
    void HoldNotice();
    /// Takes the connection notices with it.
    void OnClose() override;
    using BaseDialog::OnClose;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    enum class Stage { ToMiddle, ToHold, Final, Done };

    void enter(Stage stage);
    /// Moves the bar on by one frame; true once it has arrived.
    bool rise(float from, float to, float duration);
    void showPercent(float percent);
    Routine noticeAfterWait();

    LoaderBar m_bar;
    Stage m_state = Stage::ToMiddle;
    float m_elapsedTime = 0;
    Task waitCoroutine;

    float m_startValue = 50;
    float m_midValue = 70;
    float m_cachedValue = 90;
    float m_finalValue = 100;
    /// In stage time, which runs `m_multiplier` times as fast as real time.
    float m_duration = 15;
    float m_cachedDuration = 25;
    int m_multiplier = 20;
    /// Seconds between connection notices.
    float m_waitingTime = 10;
    bool m_noticeHeld = false;
    /// Seconds at 100 % that it waits at most for the pictures it uncovers.
    float m_longestPictureWait = 1;
};

} // namespace quorvel
