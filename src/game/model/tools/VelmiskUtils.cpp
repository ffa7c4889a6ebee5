/*
 * Finds scene objects by name, forces updates through the object tree, and offers small helpers
 * for easing, number text and logging. `FindSceneObject` goes through the children and
 * `findSceneObjectInCurrentSceneRecursive` tests one object; they call each other to walk the
 * tree. The wider searches try the cheaper lookups first and walk all loaded scenes only when
 * those find nothing.
 */
#include "game/model/tools/VelmiskUtils.h"

#include "base/Instances.h"
#include "base/Log.h"

#include <fmt/core.h>

namespace quorvel {

void VelmiskUtils::forceUpdateInCurrentScene() {
    if (Scenes::loadedCount() == 0)
        return;
    for (const Ref<SceneObject>& root : Scenes::at(0).roots())
        forceUpdateRecursive(root);
}

void VelmiskUtils::forceUpdateRecursive(const Ref<SceneObject>& parent) {
    // An inactive object ends the walk for its whole branch.
    if (!parent || !parent->isActiveInHierarchy())
        return;
    for (const Ref<SceneObject>& child : parent->children())
        forceUpdateRecursive(child);
    for (Component* component : parent->components()) {
        if (auto* updated = dynamic_cast<ExternalUpdate_i*>(component))
            updated->externalUpdate();
    }
}

Ref<SceneObject> VelmiskUtils::FindSceneObject(const Ref<SceneObject>& root, std::string_view name) {
    // The null check also ends a search whose start was not found, so callers pass their results
    // on unchecked.
    if (!root)
        return nullptr;
    for (const Ref<SceneObject>& child : root->children()) {
        if (Ref<SceneObject> found = findSceneObjectInCurrentSceneRecursive(name, child))
            return found;
    }
    return nullptr;
}

Ref<SceneObject> VelmiskUtils::FindSceneObject(std::string_view name) {
    // An object on the canvas wins over one of the same name elsewhere.
    const Ref<SceneObject> onCanvas = FindSceneObject(SceneObject::find("Canvas"), name);
    return onCanvas ? onCanvas : SceneObject::find(name);
}

Ref<SceneObject> VelmiskUtils::findSceneObjectInCurrentSceneRecursive(std::string_view name,
                                                                      const Ref<SceneObject>& parent) {
    // The object is compared before its children, so a parent wins over a descendant of the same
    // name.
    return parent && parent->name() == name ? parent : FindSceneObject(parent, name);
}

Ref<SceneObject> VelmiskUtils::findSceneObjectInCurrentScene(std::string_view name) {
    const bool hasObjects = Scenes::loadedCount() > 0 && !Scenes::at(0).roots().empty();
    return hasObjects ? FindSceneObject(name) : nullptr;
}

Ref<SceneObject> VelmiskUtils::findSceneObjectAnywhere(std::string_view name) {
    const Ref<SceneObject> found = findSceneObjectInCurrentScene(name);
    return found ? found : FindSceneObjectSlow(name);
}

Ref<SceneObject> VelmiskUtils::FindSceneObjectSlow(std::string_view name) {
    for (int position = 0; position < Scenes::loadedCount(); ++position) {
        for (const Ref<SceneObject>& root : Scenes::at(position).roots()) {
            if (Ref<SceneObject> found = findSceneObjectInCurrentSceneRecursive(name, root))
                return found;
        }
    }
    return nullptr;
}

Ref<SceneObject> VelmiskUtils::FindSceneObjectSlow(std::string_view rootName, std::string_view name) {
    return findSceneObjectInCurrentSceneRecursive(name, findSceneObjectAnywhere(rootName));
}

Vec2 VelmiskUtils::hermiteInterpolation(Vec2 start, Vec2 stop, float duration, float time) {
    // Zero duration is tested first, which avoids dividing by it. From the end of the move on, the
    // result is exactly `stop`.
    return duration == 0 || time >= duration ? stop : mix(start, stop, smoothStep(time / duration));
}

float VelmiskUtils::hermiteInterpolation(float edge0, float edge1, float value) {
    return smoothStep(inverseMix(edge0, edge1, value));
}

float VelmiskUtils::hermiteInterpolation1D(float from, float to, float progression) {
    return mix(from, to, smoothStep(progression));
}

std::string VelmiskUtils::formatNumberNicely(int value) {
    // Negative numbers also end here and are written in full. Above it, whole division drops the
    // rest, so 999,999 gives "999K".
    if (value < 10'000)
        return std::to_string(value);
    return value < 1'000'000 ? fmt::format("{}K", value / 1'000) : fmt::format("{}M", value / 1'000'000);
}

void VelmiskUtils::logDebug(std::string_view text) {
    // A type local to this function keeps its count apart from other instances.
    struct Counter {
        std::int64_t lines = 0;
    };
    Log::info(fmt::format("[{}]: {}", instanceOf<Counter>().lines++, text));
}

} // namespace quorvel
