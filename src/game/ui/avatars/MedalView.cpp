/*
 * Sets the picture and inscription of a medal, each of which a template may leave out, in which
 * case its setter does nothing.
 */
#include "game/ui/avatars/MedalView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(MedalView);

void MedalView::bind(Binder& scene) {
    scene.optional("m_medalImage", m_medalImage);
    scene.optional("m_medalLabel", m_medalLabel);
}

void MedalView::SetMedalInfo(std::string_view info) {
    if (m_medalLabel)
        m_medalLabel->setText(info);
}

void MedalView::ChangeSkinMedal(const Sprite& sprite) {
    if (m_medalImage)
        m_medalImage->setSprite(sprite);
}

} // namespace quorvel
