/*
 * In a frame with a pointer press, finds the frontmost element under the pointer, climbs from it
 * through its parents and logs one line for each that qualifies. Both feature checks must pass
 * first.
 */
#include "game/devtools/GlobalUIClickLogger.h"

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "game/model/config/StartupFeatureConfiguration.h"

#include <fmt/format.h>

namespace quorvel {

REGISTER_COMPONENT(GlobalUIClickLogger);

std::vector<std::string> GlobalUIClickLogger::linesAt(Vec2 screenPosition) {
    std::vector<std::string> lines;
    // The frontmost target, then the targets that hold it and so lie under the finger too.
    for (Ref<SceneObject> element = tindral::Input::hitTest(screenPosition); element; element = element->parent()) {
        const tindral::SceneValue hit = element->get("hit");
        const bool* isTarget = std::get_if<bool>(&hit.variant());
        // The frontmost element is listed whatever its "hit" value; its ancestors need one that is
        // true. An ancestor without it is skipped, but the climb goes on above it.
        if (!lines.empty() && !(isTarget && *isTarget))
            continue;
        const Ref<SceneObject> parent = element->parent();
        lines.push_back(
            fmt::format("[UI Clicked] {} (Parent: {})", element->name(), parent ? parent->name() : "No Parent"));
    }
    return lines;
}

void GlobalUIClickLogger::onUpdate() {
    if (!features().m_developerKeys || !features().CanLogClick() || !tindral::Input::wasPointerPressed())
        return;
    for (const std::string& line : linesAt(tindral::Input::pointerPosition()))
        tindral::Log::info(line);
}

} // namespace quorvel
