/*
 * Shows one tutorial step, closes it after its duration if it is set to do so, and hands the move
 * to the next state to an overlay found among its ancestors.
 */
#include "game/tutorial/FTUEWrapper.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(FTUEWrapper);

void FTUEWrapper::bind(Binder& scene) {
    scene.field("m_isAutoClose", m_isAutoClose);
    scene.field("m_isAutoNext", m_isAutoNext);
    scene.field("m_isAutoSkip", m_isAutoSkip);
    scene.field("m_isOverlay", m_isOverlay);
    scene.field("m_duration", m_duration);
    scene.field("state", state);
}

void FTUEWrapper::Show() {
    if (m_isAutoSkip) {
        advanceOverlay();
        setActive(false);
        return;
    }
    setActive(true);
    // Shown twice, it must still move the tutorial on only once.
    m_closing.cancel();
    // A duration of 0 keeps the step open until something hides it.
    if (m_isAutoClose && m_duration > 0)
        m_closing = closeLater();
}

Task FTUEWrapper::closeLater() {
    co_await delay(m_duration);
    // The step may have been destroyed during the wait, so its members are used only after this
    // check.
    if (!isAlive())
        co_return;
    Hide();
    if (m_isAutoNext)
        advanceOverlay();
}

void FTUEWrapper::advanceOverlay() const {
    // The search starts at the step's own object and goes up to the root; without an overlay
    // nothing happens.
    for (auto above = object(); above; above = above->parent()) {
        for (Component* candidate : above->components()) {
            if (auto* overlay = dynamic_cast<FTUEOverlay_i*>(candidate)) {
                overlay->NextState();
                return;
            }
        }
    }
}

} // namespace quorvel
