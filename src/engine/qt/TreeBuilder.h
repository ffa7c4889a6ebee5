#pragma once

#include "engine/scene/Component.h"

#include <QMetaProperty>

#include <deque>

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
    explicit TreeBuilder(std::string name) : m_name(std::move(name)) {}

    Ref<SceneObject> buildObject(SceneObject* parent);
    void buildScene(int buildIndex);

private:
    QQuickItem& createItems(QQuickItem& parent);
    void adopt(QQuickItem& item, SceneObject* parent);
    SceneObject& adoptNode(QQuickItem& item, SceneObject* parent);
    void adoptScript(QObject& script, SceneObject* owner);
    void bindComponents();
    void activate();

    std::string m_name;
    std::deque<ScriptPeer> m_scripts;
    std::vector<SceneObject*> m_tops;
    SceneObject* m_base = nullptr;
};

} // namespace tindral
