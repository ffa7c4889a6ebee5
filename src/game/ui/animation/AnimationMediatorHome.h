#pragma once

#include "game/ui/animation/AnimationMediator.h"

namespace quorvel {

/// The mediator of a button in the home menus: shown without an intro, and with a navigation id of its own.
class AnimationMediatorHome : public AnimationMediator {
public:
    Task Show(int delayTime = 0) override;
    void OnClick() override { RaiseClickedMenuButtonEvent(NavigationId); }
    /// Makes it start in the disabled pose; too late once it has started.
    void ShouldDisable() { m_shouldBeDisabled = true; }

    NavigationButtonId NavigationId = NavigationButtonId::None;
    NavigationGroups NavigationGroup = NavigationGroups::None;

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    bool m_shouldBeDisabled = false;
};

} // namespace quorvel
