#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "engine/scene/SceneObject.h"

namespace tindral {

class Binder;

/// Behaviour on a scene object. In QML it is a `Script` whose `type` is the name given to `REGISTER_COMPONENT`.
///
/// A hook that throws is logged as a fault and the frame goes on. Destructors must not touch other objects.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component() = default;

    Ref<SceneObject> object() const { return m_object; }
    /// Another component of the same object.
    template <class T>
    Ref<T> component() const {
        return m_object->component<T>();
    }

    /// Switches the object.
    void setActive(bool active) { m_object->setActive(active); }
    bool isActiveInHierarchy() const { return m_object->isActiveInHierarchy(); }

    /// Switches this component alone.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isActiveAndEnabled() const { return m_enabled && isActiveInHierarchy(); }

    /// Runs the routine's first step now. It dies when the object is deactivated, and never begins on an inactive one.
    Task startRoutine(const Routine& routine);
    void stopRoutines() { m_routines.cancelAll(); }

    /// Calls a handler that `bind` declared. False when there is none of that name.
    bool callHandler(std::string_view name, const SceneValue& argument = {});
    bool hasHandler(std::string_view name) const;

    /// Components wake, start and update from the lowest value up.
    virtual int priority() const { return 0; }

protected:
    /// Declares the fields that QML sets and the handlers that QML calls. An override calls its base first.
    virtual void bind(Binder& /*scene*/) {}

    /// At the first activation. All that is activated together wakes before any of it is enabled.
    virtual void onWake() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    /// Only for a component that has woken.
    virtual void onDestroy() {}

private:
    friend class Binder;
    friend class SceneObject;
    friend class TreeBuilder;
    friend class World;

    static void runActivityHooks(std::vector<Component*> components);
    void runHook(void (Component::*hook)());

    SceneObject* m_object = nullptr;
    std::vector<std::pair<std::string_view, Action<const SceneValue&>>> m_handlers;
    TaskGroup m_routines;
    bool m_enabled = true;
    /// Its handlers are declared. A scene made over several frames has its scripts' items before its components are
    /// bound, and what an item tells its script then, such as a picture's first showing, finds no handler yet.
    bool m_bound = false;
    bool m_woken = false;
    bool m_started = false;
    /// Between its enable and disable hooks.
    bool m_running = false;
    bool m_scheduled = false;
};

namespace detail {
std::vector<Component*> findComponents(bool (*test)(const Component*), Search search);
}

/// Every component of a class in the world, in tree order. It walks all objects: not for each frame.
template <class T>
std::vector<Ref<T>> findComponents(Search search = Search::Active) {
    std::vector<Ref<T>> found;
    for (Component* match :
         detail::findComponents([](const Component* c) { return !!dynamic_cast<const T*>(c); }, search))
        found.emplace_back(dynamic_cast<T*>(match));
    return found;
}

template <class T>
Ref<T> findComponent(Search search = Search::Active) {
    const auto found = findComponents<T>(search);
    return found.empty() ? nullptr : found.front();
}

/// Where a component that is the only one of its class registers itself: `sceneInstance<T>() = this`.
template <class T>
Ref<T>& sceneInstance() {
    static Ref<T> instance;
    return instance;
}

} // namespace tindral
