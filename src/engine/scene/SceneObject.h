#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "engine/scene/SceneValue.h"

#include <array>
#include <functional>

namespace tindral {

class Component;
class Visual;

/// Whether a search also looks at what is not active in the hierarchy.
enum class Search { Active, All };

/// A named rectangle in the tree of a scene, carrying components. In QML it is a `Node`.
///
/// Geometry has y up and angles counter-clockwise, in degrees. Local values are canvas units; world values have their
/// origin in the middle of the screen, and 108 canvas units to one. QML places an object until code first writes its
/// position or size; from then on its QML anchors are off, and it follows its parent by `anchorMin` and `anchorMax`.
class SceneObject final : public Tracked {
public:
    /// A new empty object. Without a parent it is a root that belongs to no scene.
    static Ref<SceneObject> create(std::string_view name, const Ref<SceneObject>& parent = {});
    /// The first active object of that name anywhere.
    static Ref<SceneObject> find(std::string_view name);

    explicit SceneObject(std::unique_ptr<Visual> visual);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return m_name; }
    void setName(std::string_view name);
    /// The names from the root down, for messages.
    std::string path() const;

    bool isActiveSelf() const { return m_activeSelf; }
    bool isActiveInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);
    /// Makes it inactive at once and frees it at the end of the frame; asking twice is harmless.
    void destroy();
    /// Makes it a root that no scene takes with it when unloaded.
    void keepAcrossScenes();

    Ref<SceneObject> parent() const { return m_parent; }
    void setParent(const Ref<SceneObject>& parent, bool keepWorldPosition = false);
    /// A copy, in sibling order, which is also the drawing order.
    std::vector<Ref<SceneObject>> children() const { return {m_children.begin(), m_children.end()}; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Ref<SceneObject> child(int index) const { return m_children.at(static_cast<std::size_t>(index)); }
    /// The first descendant of that name, active or not, nearer ones first.
    Ref<SceneObject> findChild(std::string_view name) const;
    bool isInside(const SceneObject& ancestor) const;
    int siblingIndex() const;
    /// The index is clamped.
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void destroyChildren();

    template <class T>
    Ref<T> component() const {
        return dynamic_cast<T*>(findComponent(is<T>));
    }
    /// These searches begin with the object itself.
    template <class T>
    Ref<T> componentInParents() const {
        const Ref<T> found = component<T>();
        return found || !m_parent ? found : m_parent->componentInParents<T>();
    }
    template <class T>
    std::vector<Ref<T>> componentsInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        for (Component* match : collectComponents(is<T>, search))
            found.emplace_back(dynamic_cast<T*>(match));
        return found;
    }
    template <class T>
    Ref<T> componentInChildren(Search search = Search::Active) const {
        const auto found = collectComponents(is<T>, search);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
    /// Adds a component that needs nothing from QML. On an active object it wakes inside the call.
    template <class T>
    Ref<T> addComponent() {
        return static_cast<T*>(addComponent(std::make_unique<T>()));
    }
    Component* addComponent(std::unique_ptr<Component> component);
    std::vector<Component*> components() const;

    /// Reads or writes a property of the QML item: the way to drive a look, a state or a shader's input.
    SceneValue get(const char* property) const;
    void set(const char* property, const SceneValue& value);
    /// Calls a function, or raises a signal, of the QML item.
    SceneValue invoke(const char* function, const SceneValue::List& arguments = {});

    /// Of the object and all below it.
    float opacity() const;
    void setOpacity(float opacity);
    /// Whether the pointer stops at this rectangle (`hit` in QML).
    bool isHitTarget() const;
    void setHitTarget(bool hit);

    Vec2 size() const;
    /// Resizes about the pivot.
    void setSize(Vec2 size);
    float width() const { return size().x; }
    float height() const { return size().y; }
    void setWidth(float width) { setSize({width, height()}); }
    void setHeight(float height) { setSize({width(), height}); }
    /// The rectangle about the pivot.
    Bounds localBounds() const;

    /// Shares of the own rectangle, also outside 0..1. The pivot stays where it is and the rectangle moves.
    Vec2 pivot() const;
    void setPivot(Vec2 pivot);
    /// Shares of the parent's rectangle. Changing them keeps the anchored position and the size delta.
    Vec2 anchorMin() const;
    Vec2 anchorMax() const;
    void setAnchors(Vec2 min, Vec2 max);
    /// The pivot, measured from the anchors.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// The size less the distance between the anchors.
    Vec2 sizeDelta() const;
    void setSizeDelta(Vec2 delta);
    /// The lower left and upper right corners, each measured from its anchor.
    Bounds offsets() const;
    void setOffsets(Vec2 min, Vec2 max);

    /// The pivot, measured from the parent's pivot.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 position);
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position);
    float rotation() const;
    void setRotation(float degrees);
    Vec2 scale() const;
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }

    /// Between the world and the space that this object's children have their local positions in.
    Vec2 localToWorld(Vec2 local) const;
    Vec2 worldToLocal(Vec2 world) const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> worldCorners() const;
    Bounds worldBounds() const;

    /// The engine's own side of the object.
    Visual& visual() const { return *m_visual; }

private:
    friend class World;
    friend class TreeBuilder;
    using ComponentTest = bool (*)(const Component*);

    template <class T>
    static bool is(const Component* component) {
        return dynamic_cast<const T*>(component);
    }
    Component* findComponent(ComponentTest test) const;
    std::vector<Component*> collectComponents(ComponentTest test, Search search) const;

    std::vector<SceneObject*>& siblings() const;
    void refreshActivity();
    void propagateActivity(std::vector<Component*>& affected);
    Bounds anchorBounds() const;

    std::unique_ptr<Visual> m_visual;
    std::string m_name;
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    /// The build index of the scene that a root belongs to.
    int m_scene = -1;
};

/// Switches an object that a template may leave out.
inline void setActiveIfPresent(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->setActive(active);
}

} // namespace tindral
