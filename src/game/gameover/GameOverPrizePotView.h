#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tindral {
class Animator;
}

namespace quorvel {

/// The prize pot of the result overlay: its intro, its resting look and its exit, told by clip events.
class GameOverPrizePotView : public Component {
public:
    void StartPrizePotIntro() const;
    void HidePrizePot() const;
    void DeactivatePrizePot() const;

    void OnIntroDone() { IntroDone(); }
    void OnDefaultDone() { DefaultDone(); }
    void OnHideDone() { HideDone(); }

    Event<> IntroDone;
    Event<> DefaultDone;
    Event<> HideDone;

protected:
    void bind(Binder& scene) override;

private:
    Ref<Animator> m_prizePotAnim;
};

} // namespace quorvel
