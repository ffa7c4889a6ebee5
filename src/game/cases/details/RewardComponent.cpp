/*
 * Fills one reward slot from outside: each setter writes straight to its bound scene part and does
 * nothing when the scene lacks that part, so a slot may leave out its icon, amount or caption.
 */
#include "game/cases/details/RewardComponent.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(RewardComponent);

void RewardComponent::bind(Binder& scene) {
    scene.optional("m_icon", m_icon);
    scene.optional("m_valueInfo", m_valueInfo);
    scene.optional("m_labelInfo", m_labelInfo);
}

void RewardComponent::SetValueOfReward(std::string_view value) {
    if (m_valueInfo)
        m_valueInfo->setPlainText(value);
}

void RewardComponent::SetLabelOfReward(std::string_view label) {
    if (m_labelInfo)
        m_labelInfo->setPlainText(label);
}

void RewardComponent::SetIconOfReward(const Sprite& sprite) {
    if (!m_icon)
        return;
    m_icon->setSprite(sprite);
    // Sizes the icon to the sprite just set, so it has to come second.
    m_icon->setNativeSize();
}

} // namespace quorvel
