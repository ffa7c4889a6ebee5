#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <string>

namespace quorvel {

/// A component that `VelmiskUtils::forceUpdateRecursive` updates on demand.
class ExternalUpdate_i {
public:
    virtual void externalUpdate() = 0;

protected:
    ~ExternalUpdate_i() = default;
};

/// Searches through the scenes, eased interpolation and a short number format.
///
/// The current scene is the one that was loaded first. A search that finds nothing gives an empty reference.
namespace VelmiskUtils {

void forceUpdateInCurrentScene();
/// Children before their parent, skipping what is inactive.
void forceUpdateRecursive(const Ref<SceneObject>& parent);

/// Depth first below `root`, active or not.
Ref<SceneObject> FindSceneObject(const Ref<SceneObject>& root, std::string_view name);
/// Below the active "Canvas", else any active object.
Ref<SceneObject> FindSceneObject(std::string_view name);
/// `parent` itself may be the match.
Ref<SceneObject> findSceneObjectInCurrentSceneRecursive(std::string_view name, const Ref<SceneObject>& parent);
/// As `FindSceneObject`, but nothing while no scene with objects is loaded.
Ref<SceneObject> findSceneObjectInCurrentScene(std::string_view name);
/// As `findSceneObjectInCurrentScene`, and then through every loaded scene, active or not.
Ref<SceneObject> findSceneObjectAnywhere(std::string_view name);
/// The first object of that name in the loaded scenes, active or not.
Ref<SceneObject> FindSceneObjectSlow(std::string_view name);
Ref<SceneObject> FindSceneObjectSlow(std::string_view rootName, std::string_view name);

template <class T>
Ref<T> GetOrAdd(const Ref<SceneObject>& object) {
    const Ref<T> existing = object->component<T>();
    return existing ? existing : object->addComponent<T>();
}

/// The first component of a class on the active objects of a scene.
template <class T>
Ref<T> GetFirstOccurenceOf(const Scene& scene) {
    for (const Ref<SceneObject>& root : scene.roots()) {
        if (Ref<T> found = root->componentInChildren<T>())
            return found;
    }
    return nullptr;
}

/// The position at `time` of a move that starts and stops gently.
Vec2 hermiteInterpolation(Vec2 start, Vec2 stop, float duration, float time);
/// 0 at `edge0`, rising smoothly to 1 at `edge1`.
float hermiteInterpolation(float edge0, float edge1, float value);
float hermiteInterpolation1D(float from, float to, float progression);

/// "9999", "15K" or "2147M", always rounded down.
std::string formatNumberNicely(int value);

/// Logs the text behind a running number.
void logDebug(std::string_view text);

} // namespace VelmiskUtils

} // namespace quorvel
