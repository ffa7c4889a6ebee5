#pragma once

#include "base/Event.h"
#include "engine/scene/Template.h"

namespace tindral {

/// A scene of the program: a template whose root is a `Scene`, and the name that code knows it by.
struct SceneEntry {
    std::string name;
    Template content;
};

/// A scene on its way in. While activation is not allowed its progress stops at 0.9.
struct SceneLoad {
    int buildIndex = 0;
    float progress = 0;
    bool isDone = false;
    bool allowActivation = true;
    /// Made ready over many frames even when let through from the start: for a scene behind a loading bar.
    bool spread = false;
    Event<> completed;
};

/// A view of one scene, loaded or not.
struct Scene {
    std::string name;
    int buildIndex = -1;

    bool isLoaded() const;
    /// In their declared order.
    std::vector<Ref<SceneObject>> roots() const;
};

/// Loads and unloads scenes, always on top of those that are there.
class Scenes {
public:
    /// A scene's place in this list is its build index.
    static void setBuildList(std::vector<SceneEntry> scenes);
    static int buildCount();

    /// Loads within the call.
    static void load(int buildIndex);
    static std::shared_ptr<SceneLoad> loadAsync(int buildIndex);
    /// In the next frame.
    static void unloadAsync(int buildIndex);

    /// An unknown name or index gives a scene that is not loaded.
    static Scene byName(std::string_view name);
    static Scene byBuildIndex(int buildIndex);
    /// Among the loaded scenes, in the order of their loading. Throws for a position that is not taken.
    static Scene at(int position);
    static int loadedCount();

    static inline Event<Scene> loaded;
    static inline Event<Scene> unloaded;
};

} // namespace tindral
