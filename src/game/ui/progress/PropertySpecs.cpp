/*
 * Shows a statistic as a meter and a text, which are set by separate calls and do not update each
 * other.
 */
#include "game/ui/progress/PropertySpecs.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(PropertySpecs);

void PropertySpecs::bind(Binder& scene) {
    scene.field("m_meterProgress", m_meterProgress);
    scene.field("m_valueInfo", m_valueInfo);
}

void PropertySpecs::SetPropertyValue(std::string_view value) {
    m_valueInfo->setText(value);
}

} // namespace quorvel
