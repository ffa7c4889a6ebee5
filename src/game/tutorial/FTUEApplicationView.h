#pragma once

#include "game/tutorial/FTUEWrapper.h"

namespace quorvel {

/// The tutorial's overlay on the home screen: shows the steps of one state at a time.
class FTUEApplicationView : public Component, public FTUEOverlay_i {
public:
    /// Shows the steps of the current state.
    void Show();
    void Hide() { setActive(false); }
    void ShowState(FTUEStates state);
    void NextState() override;
    void HideAllStates() const;

    /// Gives the steps of that state the object that they copy above the dimming.
    void ObjectReference(const Ref<SceneObject>& source, FTUEStates state) const;
    /// Gives the steps of `STATE_16`, one after the other, the object that they reveal.
    Task AddLinkedObject(Ref<SceneObject> linked, FTUEStates state);

protected:
    void bind(Binder& scene) override;

private:
    std::vector<Ref<FTUEWrapper>> m_states;
    Ref<SceneObject> m_background;
};

} // namespace quorvel
