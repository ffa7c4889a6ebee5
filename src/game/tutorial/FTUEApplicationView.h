#pragma once

#include "base/Event.h"
#include "game/tutorial/FTUEWrapper.h"

namespace quorvel {

/// The tutorial's overlay on the home screen: shows the steps of one state at a time.
class FTUEApplicationView : public Component, public FTUEOverlay_i {
public:
    /// Shows the steps of the current state.
    void Show();
    void Hide();
    void ShowState(FTUEStates state);
    void NextState() override;
    /// The tutorial has come to that step: shows it. A step that ends the lessons on the home screen ends the tutorial.
    void Reach(FTUEStates state);
    bool IsShowing() const { return isActiveInHierarchy(); }
    void HideAllStates() const;

    /// Gives the steps of that state the object that they copy above the dimming.
    void ObjectReference(const Ref<SceneObject>& source, FTUEStates state) const;
    /// Gives the steps of `STATE_16`, one after the other, the object that they reveal.
    Task AddLinkedObject(Ref<SceneObject> linked, FTUEStates state);

    /// Raised as the overlay opens, for the views whose objects its steps copy.
    static inline Event<> Opening;
    /// Raised as the tutorial comes to a step, before it shows, for the views whose objects it reveals.
    static inline Event<FTUEStates> Reaching;

protected:
    void bind(Binder& scene) override;

private:
    void finishIfLast() const;

    std::vector<Ref<FTUEWrapper>> m_states;
    Ref<SceneObject> m_background;
};

} // namespace quorvel
