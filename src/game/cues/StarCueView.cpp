/*
 * Shows a star slot and switches its lit part separately, so an unlit star remains visible.
 */
#include "game/cues/StarCueView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(StarCueView);

void StarCueView::bind(Binder& scene) {
    scene.field("m_live", m_live);
}

void StarCueView::StarActivate(bool enableStar) {
    setActive(true);
    m_live->setActive(enableStar);
}

} // namespace quorvel
