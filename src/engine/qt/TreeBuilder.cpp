/*
 * Turns a compiled QML file into scene objects with bound components. The items are made first,
 * either at once by `createItems` or in slices by `makeItems`; `adopt` then walks them, wrapping
 * Nodes as scene objects and scripts as components. All components are bound before `activate`
 * runs the first hooks, so a hook can rely on the bindings of the others. `buildObject`,
 * `adoptObject` and `buildScene` go through to activation in one call. `makeItems`, `adoptScene`,
 * `bindSome` and `activateScene` split a scene's work into steps, to be taken in that order.
 */
#include "engine/qt/TreeBuilder.h"

#include "base/Log.h"
#include "engine/qt/Conversions.h"
#include "engine/qt/QtHost.h"
#include "engine/qt/SignalRelay.h"
#include "engine/qt/Visual.h"
#include "engine/scene/Binder.h"
#include "engine/scene/World.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>

namespace tindral {

namespace {

// Node items and scripts are recognised by a property that they declare, not by their C++ type.
bool declares(const QObject& object, const char* property) {
    return object.metaObject()->indexOfProperty(property) >= 0;
}

// Reports fields that the QML sets up but no binding asked for. The count starts after QObject's
// own properties, so `objectName` is not reported.
void reportUnknownFields(const ScriptPeer& peer) {
    const QMetaObject* type = peer.script.metaObject();
    for (int index = QObject::staticMetaObject.propertyCount(); index < type->propertyCount(); ++index)
        if (std::ranges::count(peer.claimed, index) == 0)
            peer.report(fmt::format("unknown field {}", type->property(index).name()));
}

/// Lets the frame loop make a scene's items a slice at a time; nothing else in this program incubates.
class SliceController : public QQmlIncubationController {};

// One controller serves all builders, and is installed again if the engine has a different one.
SliceController& sliceController(QQmlEngine& engine) {
    static SliceController controller;
    if (engine.incubationController() != &controller)
        engine.setIncubationController(&controller);
    return controller;
}

} // namespace

/// Makes the items hidden under their parent, where code finds them only once they are adopted.
class TreeBuilder::Incubator : public QQmlIncubator {
public:
    Incubator(QQuickItem& parent, bool hidden) : QQmlIncubator(Asynchronous), m_parent(parent), m_hidden(hidden) {}

private:
    // Runs before the item's bindings are evaluated and before it completes, so both already find
    // the parent in place.
    void setInitialState(QObject* object) override {
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setParent(&m_parent);
            item->setParentItem(&m_parent);
            if (m_hidden)
                item->setVisible(false);
        }
    }

    QQuickItem& m_parent;
    bool m_hidden;
};

TreeBuilder::TreeBuilder(std::string name) : m_name(std::move(name)) {}

TreeBuilder::~TreeBuilder() = default;

// A name that the script lacks gives the index -1 and an invalid property. The -1 in `claimed`
// matches no real field.
QMetaProperty ScriptPeer::claim(const char* name) {
    const int index = script.metaObject()->indexOfProperty(name);
    claimed.push_back(index);
    return script.metaObject()->property(index);
}

void ScriptPeer::report(std::string_view problem) const {
    Log::fault(fmt::format("{}.qml: {} on \"{}\": {}", file, script.property("type").toString().toStdString(),
                           component.object()->path(), problem));
}

Ref<SceneObject> TreeBuilder::buildObject(SceneObject* parent) {
    World::get();
    // Nodes directly under `m_base` count as tops, so here the root becomes the only one, which
    // the return value relies on.
    m_base = parent;
    QQuickItem& root = createItems(parent ? parent->visual().item() : QtHost::get().canvas());
    if (!declares(root, "anchorMin")) {
        delete &root;
        throw std::runtime_error(m_name + ".qml: the root is not a Node");
    }
    if (root.objectName().isEmpty())
        root.setObjectName(QString::fromStdString(m_name));
    adopt(root, parent);
    bindComponents();
    activate();
    return m_tops.front();
}

void TreeBuilder::buildScene(int buildIndex) {
    m_sceneItem = &createItems(QtHost::get().canvas());
    adoptScene(buildIndex);
    attachRoots();
    bindComponents();
    activate();
}

// Returns false while the items are still being made, so it can be called once per frame until it
// returns true. The first call starts the incubation and settles the holder; a later call's
// `holder` has no effect. With `finish` it does not return until the items are ready, or throws.
bool TreeBuilder::makeItems(bool finish, QQuickItem* holder, int sliceMilliseconds) {
    QQmlComponent& component = QtHost::get().compiled(m_name);
    SliceController& slices = sliceController(*component.engine());
    if (!m_incubator) {
        m_incubator = std::make_unique<Incubator>(holder ? *holder : QtHost::get().canvas(), !holder);
        component.create(*m_incubator, component.engine()->rootContext());
    }
    // Qt makes all the objects of one component in one step that nothing interrupts; only their bindings and
    // completion come in steps. A part of the tree under a Loader is an incubation of its own, a step of its own, and
    // the whole is ready, or forced to completion, with them.
    if (m_incubator->isLoading()) {
        if (finish)
            m_incubator->forceCompletion();
        else
            slices.incubateFor(sliceMilliseconds);
    }
    if (m_incubator->isLoading())
        return false;
    auto* item = qobject_cast<QQuickItem*>(m_incubator->object());
    if (!item) {
        // The object may be null or of a type that is no item; deleting covers both, as deleting
        // null does nothing.
        delete m_incubator->object();
        std::string errors;
        for (const QQmlError& error : m_incubator->errors())
            errors += error.toString().toStdString() + " ";
        throw std::runtime_error(m_name + ".qml makes no item. " + errors + component.errorString().toStdString());
    }
    m_sceneItem = item;
    return true;
}

void TreeBuilder::adoptScene(int buildIndex) {
    World::get();
    // Also finishes an incubation that earlier slices began.
    if (!m_sceneItem)
        makeItems(true);
    adopt(*m_sceneItem, nullptr);
    m_buildIndex = buildIndex;
}

Ref<SceneObject> TreeBuilder::adoptObject(SceneObject* parent) {
    World::get();
    m_base = parent;
    if (!m_sceneItem)
        makeItems(true, parent ? &parent->visual().item() : nullptr);
    // Taken out of the member, so that the builder no longer refers to an item that is deleted
    // below or belongs to the scene object.
    QQuickItem& root = *std::exchange(m_sceneItem, nullptr);
    if (!declares(root, "anchorMin")) {
        delete &root;
        throw std::runtime_error(m_name + ".qml: the root is not a Node");
    }
    if (root.objectName().isEmpty())
        root.setObjectName(QString::fromStdString(m_name));
    adopt(root, parent);
    bindComponents();
    activate();
    return m_tops.front();
}

void TreeBuilder::activateScene() {
    attachRoots();
    activate();
}

void TreeBuilder::attachRoots() {
    // The roots of all scenes are drawn side by side, so that `z` orders them across scenes. The emptied scene item
    // carries the file's ids, and stays until the last of its roots has gone.
    QQuickItem& scene = *m_sceneItem;
    // Each root's `destroyed` connection holds a copy of this pointer, and the last copy to go
    // deletes the scene item. A scene without roots loses its item soon after this method returns.
    const std::shared_ptr<QObject> keeper(&scene, [](QObject* item) { item->deleteLater(); });
    // The canvas gives up ownership, leaving the item's lifetime to `keeper`.
    scene.setParent(nullptr);
    // Only now is it among the roots of its scene, where code looks for them.
    for (SceneObject* root : m_tops) {
        root->m_scene = m_buildIndex;
        root->visual().attachTo(nullptr);
        // The empty function is there for its capture, which is released along with the connection
        // when the root dies.
        QObject::connect(&root->visual().item(), &QObject::destroyed, [keeper] {});
    }
}

QQuickItem& TreeBuilder::createItems(QQuickItem& parent) {
    QQmlComponent& component = QtHost::get().compiled(m_name);
    QObject* root = component.beginCreate(component.engine()->rootContext());
    auto* item = qobject_cast<QQuickItem*>(root);
    if (item) {
        // Set between `beginCreate` and `completeCreate`, so that bindings and completion handlers
        // can already use the parent.
        item->setParent(&parent);
        item->setParentItem(&parent);
    }
    // A creation once begun has to be completed even if the root is no item and is deleted next.
    if (root)
        component.completeCreate();
    if (!item) {
        delete root;
        throw std::runtime_error(m_name + ".qml makes no item. " + component.errorString().toStdString());
    }
    return *item;
}

// Goes depth first, a node's scripts before its children's, which is also the order of binding. An
// item that is no Node makes no scene object: what stands below it goes to the nearest Node above.
void TreeBuilder::adopt(QQuickItem& item, SceneObject* parent) {
    SceneObject* owner = declares(item, "anchorMin") ? &adoptNode(item, parent) : parent;
    for (QObject* child : item.children())
        if (!child->isQuickItemType() && declares(*child, "startsEnabled"))
            adoptScript(*child, owner);
    for (QQuickItem* child : item.childItems())
        adopt(*child, owner);
}

SceneObject& TreeBuilder::adoptNode(QQuickItem& item, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(std::make_unique<Visual>(item));
    SceneObject& object = *owned;
    // The world owns the object from here on; the parent, the siblings and `m_tops` refer to it by
    // plain pointer.
    World::get().m_objects.emplace(&object, std::move(owned));
    object.visual().setObject(object);
    object.m_parent = parent;
    object.siblings().push_back(&object);
    if (parent == m_base)
        m_tops.push_back(&object);

    // Clips and bindings may switch an object too.
    new SignalRelay(item, SIGNAL(activeChanged()), [node = Ref(&object), &item](const QString&, const QVariant&) {
        // The node is held by `Ref` and tested, since the signal may come after the scene object
        // has gone.
        if (node)
            node->setActive(item.property("active").toBool());
    });
    return object;
}

void TreeBuilder::adoptScript(QObject& script, SceneObject* owner) {
    const std::string type = script.property("type").toString().toStdString();
    auto made = detail::makeComponent(type);
    // A script that cannot be used is logged and left out, and the rest of the tree is still
    // built.
    if (!made || !owner) {
        Log::fault(
            fmt::format("{}.qml: script type \"{}\" is {}", m_name, type, made ? "outside any Node" : "unknown"));
        return;
    }
    // The reference stays valid as the list grows, because the list holds pointers to the
    // components.
    Component& component = *owner->m_components.emplace_back(std::move(made));
    // `ScriptPeer::report` reads the path through this object, so it must be set before binding
    // can fail.
    component.m_object = owner;
    component.m_enabled = script.property("startsEnabled").toBool();
    m_scripts.push_back({script, component, m_name});

    // Holds copies of the type and file name, as the relay lives as long as the script and may
    // outlast the builder.
    const auto receive = [target = Ref(&component), type, file = m_name](const QString& name, const QVariant& value) {
        // Before its binding a component reads what its script holds when it is bound; a call then is not yet its.
        if (target && target->m_bound && !target->callHandler(name.toStdString(), fromQt(value)))
            Log::fault(fmt::format("{}.qml: {} has no handler {}", file, type, name.toStdString()));
    };
    (new SignalRelay(script, SIGNAL(called(QString, QVariant)), receive))->component = &component;
}

// Asks for all scripts at once, so the loop needs no body.
void TreeBuilder::bindComponents() {
    while (!bindSome(m_scripts.size())) {
    }
}

// Binds up to `count` more scripts and returns whether all are done: with 10 scripts and a count
// of 4, three calls bind 4, 4 and 2, and only the third returns true.
bool TreeBuilder::bindSome(std::size_t count) {
    const std::size_t end = std::min(m_scripts.size(), m_bound + count);
    for (; m_bound < end; ++m_bound) {
        ScriptPeer& peer = m_scripts[m_bound];
        // These two are read by `adoptScript`, not by a binder, and would otherwise be reported as
        // unknown fields.
        peer.claim("type");
        peer.claim("startsEnabled");
        try {
            Binder binder(peer.component, peer);
            peer.component.bind(binder);
        } catch (const std::exception& error) {
            // One component's failure is reported and the others are still bound. The failed one
            // stays on its object and is marked as bound too, so calls reach it.
            peer.report(error.what());
        }
        peer.component.m_bound = true;
        reportUnknownFields(peer);
    }
    if (m_bound < m_scripts.size())
        return false;
    // Held back until the last script is bound, so that a check may look at any other component.
    for (const ScriptPeer& peer : m_scripts)
        for (const auto& check : peer.afterBinding)
            check();
    return true;
}

// Activity is spread through all the tops before the hooks run, so no hook sees a tree that is
// only partly switched on.
void TreeBuilder::activate() {
    std::vector<Component*> affected;
    for (SceneObject* top : m_tops)
        top->propagateActivity(affected);
    Component::runActivityHooks(std::move(affected));
}

} // namespace tindral
