#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/model/signals/Navigation.h"

namespace quorvel {

/// Base of the full screens between which the screen manager switches.
class BaseScreen : public Component {
public:
    virtual void Show() { setActive(true); }
    virtual void Hide() { setActive(false); }
    /// Each screen calls this once, when it is ready: start-up waits for all of them.
    void DispatchAfterInitialization() { InitializeDone(this); }

    ScreenNames screenName = ScreenNames::None;
    Event<Ref<BaseScreen>> InitializeDone;

protected:
    void bind(Binder& scene) override;
};

} // namespace quorvel
