#pragma once

#include "engine/scene/SceneObject.h"

namespace tindral {

class TreeBuilder;

/// A QML file from which trees of scene objects are made, known by its name without folder or extension.
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : m_name(std::move(name)) {}

    /// A template that is not a file; the imports are supplied.
    static Template fromText(std::string name, std::string_view qml);
    /// Every QML file of the program, ordered by name.
    static std::vector<Template> all();

    explicit operator bool() const { return !m_name.empty(); }
    const std::string& name() const { return m_name; }
    bool exists() const;

    /// Compiles it ahead of its first use. Throws when it is missing or malformed, as `instantiate` does.
    void preload() const;
    /// Compiles these one a frame from the next frame on, so that the first of each to be made costs its frame
    /// less. One that is missing or malformed is reported when it is made, as it would be without this.
    static void preloadOverFrames(std::vector<Template> templates);
    /// Compiles the next of those; the frame loop calls this once a frame.
    static void preloadNext();

    /// A new tree, last among the parent's children; what is active in it has woken when the call returns.
    Ref<SceneObject> instantiate(const Ref<SceneObject>& parent = {}) const;

    /// The same, giving the root's component of that class, which must be there.
    template <class T>
    Ref<T> instantiate(const Ref<SceneObject>& parent = {}) const {
        Ref<T> view = instantiate(parent)->template component<T>();
        if (!view)
            throw std::runtime_error(m_name + ".qml lacks the expected component on its root");
        return view;
    }

private:
    std::string m_name;
};

/// A tree of a template made over several frames: its items a slice a frame, then its scene objects and components at
/// once. It is made under a parent that should stay inactive meanwhile, so that nothing in it wakes until the tree is
/// moved where it is active; a parent that is destroyed first takes the unfinished tree with it.
class TemplateInSteps {
public:
    TemplateInSteps(Template source, Ref<SceneObject> parent);
    ~TemplateInSteps();
    TemplateInSteps(const TemplateInSteps&) = delete;
    TemplateInSteps& operator=(const TemplateInSteps&) = delete;

    /// Makes its items for about that many milliseconds, or with `finish` all that remain and the tree; true once the
    /// tree is there.
    bool step(bool finish, int sliceMilliseconds);
    /// The tree's root, once `step` has said so.
    const Ref<SceneObject>& made() const { return m_made; }

private:
    Template m_source;
    Ref<SceneObject> m_parent;
    std::unique_ptr<TreeBuilder> m_builder;
    Ref<SceneObject> m_made;
};

} // namespace tindral
