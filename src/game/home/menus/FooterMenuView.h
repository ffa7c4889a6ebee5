#pragma once

#include "game/ui/animation/AnimationMediator.h"

namespace quorvel {

/// Slides the navigation bar in and out, after a delay in milliseconds.
class FooterMenuView : public Component {
public:
    void ShowFooterMenu(int delayTime = 0) { m_footerMediator->Show(delayTime); }
    void HideFooterMenu(int delayTime = 0) { m_footerMediator->Hide(delayTime); }

protected:
    void bind(Binder& scene) override;

private:
    Ref<AnimationMediator> m_footerMediator;
};

} // namespace quorvel
