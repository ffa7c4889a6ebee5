#pragma once

#include "engine/scene/Component.h"
#include "game/tutorial/FTUEStates.h"

namespace quorvel {

/// An overlay whose steps can move the tutorial on. A step uses the nearest one above it.
class FTUEOverlay_i {
public:
    virtual void NextState() = 0;

protected:
    ~FTUEOverlay_i() = default;
};

/// One step of a tutorial overlay: hints that are shown at one state, for a while or until they are hidden.
class FTUEWrapper : public Component {
public:
    virtual void Show();
    virtual void Hide() { setActive(false); }

    bool GetAutoSkip() const { return m_isAutoSkip; }
    FTUEStates GetAssignedState() const { return state; }
    /// Whether the screen behind it is dimmed.
    bool GetIsOverlay() const { return m_isOverlay; }

protected:
    void bind(Binder& scene) override;

private:
    Task closeLater();
    void advanceOverlay() const;

    bool m_isAutoClose = false;
    /// After closing by itself it moves the tutorial on.
    bool m_isAutoNext = false;
    /// It moves the tutorial on without being shown.
    bool m_isAutoSkip = false;
    bool m_isOverlay = true;
    /// Milliseconds until it closes by itself.
    int m_duration = 0;
    FTUEStates state = FTUEStates::NONE;
    Task m_closing;
};

} // namespace quorvel
