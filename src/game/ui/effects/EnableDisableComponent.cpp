/*
 * Walks the images, texts, buttons and opacity groups of its object on each switch. Images and
 * texts are recorded in `m_defaults` before their first change, and enabling restores them from
 * there; buttons and groups are simply set.
 */
#include "game/ui/effects/EnableDisableComponent.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(EnableDisableComponent);

namespace {
constexpr float disabledAlpha = 0.4F;
}

Color EnableDisableComponent::ToGrayscale(Color color) {
    // The luma weights of ITU-R BT.601.
    const float luma = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
    // Pure red becomes 0.299 in each channel. The weights add up to 1, so a grey stays as it is
    // when disabled twice.
    return {luma, luma, luma, color.a};
}

// Only the first look is kept, so a second disabling does not record the grey as the default.
// Returned by value, as `m_defaults` may reallocate later.
EnableDisableComponent::Look EnableDisableComponent::remember(const Look& present) {
    const auto known = std::ranges::find(m_defaults, present.owner, &Look::owner);
    return known != m_defaults.end() ? *known : m_defaults.emplace_back(present);
}

void EnableDisableComponent::apply(bool enabled) {
    IsEnabled = enabled;
    std::erase_if(m_defaults, [](const Look& look) { return !look.owner; });

    for (const auto& image : object()->componentsInChildren<Image>(Search::All)) {
        const Look own = remember({image, image->color(), image->isGreyscale()});
        const bool keepsColor = image->sprite() ? image->color() == Color::white() : image->color().a == 0;
        if (enabled || !keepsColor)
            image->setColor(enabled ? own.color : ToGrayscale(image->color()));
        // An image that was greyscale from the start stays so when enabled.
        image->setGreyscale(own.greyscale || (!enabled && image->sprite()));
    }
    for (const auto& text : object()->componentsInChildren<Text>(Search::All)) {
        const Look own = remember({text, text->color()});
        text->setColor(enabled ? own.color : ToGrayscale(text->color()));
    }
    for (const auto& button : object()->componentsInChildren<Button>(Search::All))
        button->setInteractable(enabled);
    for (const auto& group : object()->componentsInChildren<OpacityGroup>(Search::All))
        group->setAlpha(enabled ? 1 : disabledAlpha);
}

} // namespace quorvel
