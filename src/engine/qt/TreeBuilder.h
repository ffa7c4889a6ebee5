#pragma once

#include "engine/scene/Component.h"

#include <QMetaProperty>

#include <algorithm>
#include <deque>
#include <memory>

class QQuickItem;

namespace tindral {

/// A `Script` of a QML file while its component is being bound.
struct ScriptPeer {
    QObject& script;
    Component& component;
    std::string_view file;
    std::vector<int> claimed;
    /// Checks that can only run once every component of the tree is bound.
    std::vector<Action<>> afterBinding;

    /// Marks a property as known to the component. Invalid when the script does not declare it.
    QMetaProperty claim(const char* name);
    void report(std::string_view problem) const;
};

/// Makes the items of one template, and a scene object for each `Node` and a component for each `Script` among them.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string name);
    ~TreeBuilder();
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    Ref<SceneObject> buildObject(SceneObject* parent);
    /// All of a scene at once.
    void buildScene(int buildIndex);

    // A scene in steps, one or more frames apart, so that no frame does it all. Until the scene is activated its
    // items are hidden, and its scene objects and components inactive.
    /// Makes some of the scene's items; true once all are made. With `finish` it makes all that remain. Under
    /// `holder` they are left as QML shows them, which a holder that is hidden keeps from view.
    bool makeItems(bool finish, QQuickItem* holder = nullptr, int sliceMilliseconds = 3);
    /// Gives the items made their scene objects and components, which are bound while the items stay hidden under
    /// the scene's own item, in the place of the canvas.
    void adoptScene(int buildIndex);
    /// Binds the next `count` components; true once all are bound and checked.
    bool bindScene(std::size_t count) { return bindSome(count); }
    /// Shows the scene and activates it, which wakes and enables what is active in it.
    void activateScene();
    /// Gives the items made under the parent's own item their scene objects and components, binds them and
    /// activates what is active, as `buildObject` does.
    Ref<SceneObject> adoptObject(SceneObject* parent);

private:
    class Incubator;

    QQuickItem& createItems(QQuickItem& parent);
    void attachRoots();
    void adopt(QQuickItem& item, SceneObject* parent);
    SceneObject& adoptNode(QQuickItem& item, SceneObject* parent);
    void adoptScript(QObject& script, SceneObject* owner);
    void bindComponents();
    bool bindSome(std::size_t count);
    void activate();

    std::string m_name;
    std::deque<ScriptPeer> m_scripts;
    std::vector<SceneObject*> m_tops;
    SceneObject* m_base = nullptr;
    std::unique_ptr<Incubator> m_incubator;
    QQuickItem* m_sceneItem = nullptr;
    int m_buildIndex = -1;
    std::size_t m_bound = 0;
};

} // namespace tindral
