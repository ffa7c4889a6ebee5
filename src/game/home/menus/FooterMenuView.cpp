/*
 * Binds the mediator to which the footer's show and hide calls are passed.
 */
#include "game/home/menus/FooterMenuView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(FooterMenuView);

void FooterMenuView::bind(Binder& scene) {
    scene.field("m_footerMediator", m_footerMediator);
}

} // namespace quorvel
