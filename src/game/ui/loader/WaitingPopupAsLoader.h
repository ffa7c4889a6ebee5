#pragma once

#include "game/ui/loader/LoaderBar.h"
#include "game/ui/popups/WaitingPopup.h"

namespace quorvel {

/// A waiting popup with a bar that rises slowly to three quarters and holds there until `Finalize`.
class WaitingPopupAsLoader : public WaitingPopup {
public:
    void Show() override;
    /// Fills the rest of the bar and closes.
    void Finalize();

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    void showValue(float value);

    LoaderBar m_bar;
    bool m_finalizing = false;
    float m_elapsedTime = 0;
    /// Where the bar stood before `Finalize`.
    float m_currentValue = 0;

    float m_startValue = 0;
    float m_midValue = 75;
    float m_finalValue = 100;
    /// Seconds.
    float m_duration = 15;
    float m_finalDuration = 1;
};

} // namespace quorvel
