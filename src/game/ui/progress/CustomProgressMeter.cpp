/*
 * Passes a progress value on to the fill of one image, without limiting its range here.
 */
#include "game/ui/progress/CustomProgressMeter.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

namespace quorvel {

REGISTER_COMPONENT(CustomProgressMeter);

void CustomProgressMeter::bind(Binder& scene) {
    scene.field("m_progress", m_progress);
}

void CustomProgressMeter::SetProgress(float progress) {
    m_progress->setFillAmount(progress);
}

} // namespace quorvel
