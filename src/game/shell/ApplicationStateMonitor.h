#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Tells the views when the window has the focus again and their layout is up to date.
class ApplicationStateMonitor : public Component {
protected:
    void onStart() override;

private:
    void onPause(bool paused);
    void onFocus(bool focused);
    Task RefreshUI();

    bool m_isPaused = false;
};

} // namespace quorvel
