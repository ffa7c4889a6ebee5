#pragma once

#include "engine/scene/Component.h"

#include <unordered_map>

namespace tindral {

/// Owns every scene object, and runs the hooks of their components for the frame loop.
class World {
public:
    static World& get();

    World();
    World(const World&) = delete;
    ~World();

    std::vector<Ref<SceneObject>> roots() const { return {m_roots.begin(), m_roots.end()}; }
    std::vector<Ref<SceneObject>> rootsOfScene(int buildIndex) const;
    /// Living objects, and destroyed ones that something still holds.
    std::size_t objectCount() const { return m_objects.size(); }

    void startNewcomers();
    void update();
    void lateUpdate();
    /// Destroys what was asked for during the frame, and frees what nothing holds any more, some trees a frame.
    void collect();

private:
    friend class Component;
    friend class SceneObject;
    friend class TreeBuilder;

    /// A destroyed tree, breadth first. Its objects refer to each other, so none is freed while anything holds one of
    /// them; one larger than a frame's share is freed from the back, over several frames.
    struct Grave {
        std::vector<SceneObject*> objects;
        bool inParts = false;
    };
    static constexpr std::size_t objectsDeletedPerFrame = 150;

    void schedule(Component& component);
    void destroyLater(SceneObject& object);
    void destroyNow(SceneObject& root);
    static bool isHeld(const Grave& grave);
    /// Free the whole grave, or up to `count` of its deepest objects, and take what they freed out of it.
    std::size_t freeWhole(Grave& grave);
    std::size_t freeDeepest(Grave& grave, std::size_t count);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> m_objects;
    std::vector<SceneObject*> m_roots;
    std::vector<Component*> m_newcomers;
    std::vector<Component*> m_updating;
    std::vector<Ref<SceneObject>> m_doomed;
    std::vector<Grave> m_graves;
};

} // namespace tindral
