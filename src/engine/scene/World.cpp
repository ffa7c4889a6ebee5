#include "engine/scene/World.h"

#include "base/Instances.h"
#include "engine/qt/QmlInternals.h"
#include "engine/qt/QtHost.h"
#include "engine/qt/Visual.h"

namespace tindral {

World& World::get() {
    return instanceOf<World>();
}

World::World() {
    QtHost::get();
}

World::~World() {
    // Items die with their root, whose bindings are dropped first; deleting a child alone would upset them. A grave
    // that is being freed in parts still has its root.
    for (const Grave& grave : m_graves)
        grave.objects.front()->visual().deleteItem();
    for (const SceneObject* root : m_roots)
        root->visual().deleteItem();
}

std::vector<Ref<SceneObject>> World::rootsOfScene(int buildIndex) const {
    std::vector<Ref<SceneObject>> roots;
    for (SceneObject* root : m_roots)
        if (root->m_scene == buildIndex)
            roots.emplace_back(root);
    return roots;
}

void World::schedule(Component& component) {
    if (!std::exchange(component.m_scheduled, true))
        m_newcomers.push_back(&component);
}

void World::startNewcomers() {
    while (!m_newcomers.empty()) {
        auto batch = std::exchange(m_newcomers, {});
        std::ranges::stable_sort(batch, {}, &Component::priority);
        for (Component* component : batch) {
            if (!component->m_running) {
                component->m_scheduled = false;
                continue;
            }
            m_updating.insert(std::ranges::upper_bound(m_updating, component->priority(), {}, &Component::priority),
                              component);
            if (!std::exchange(component->m_started, true))
                component->runHook(&Component::onStart);
        }
    }
}

void World::update() {
    for (Component* component : m_updating)
        if (component->m_running)
            component->runHook(&Component::onUpdate);
}

void World::lateUpdate() {
    for (Component* component : m_updating)
        if (component->m_running)
            component->runHook(&Component::onLateUpdate);
}

void World::destroyLater(SceneObject& object) {
    m_doomed.emplace_back(&object);
}

void World::destroyNow(SceneObject& root) {
    root.setActive(false);
    for (Component* component : root.collectComponents(SceneObject::is<Component>, Search::All))
        if (component->m_woken)
            component->runHook(&Component::onDestroy);
    root.setActive(false);

    std::erase(root.siblings(), &root);
    root.m_parent = nullptr;
    Grave grave{.objects = {&root}};
    for (std::size_t next = 0; next < grave.objects.size(); ++next) {
        const SceneObject* object = grave.objects[next];
        object->lifetime()->alive = false;
        for (const auto& component : object->m_components)
            component->lifetime()->alive = false;
        std::ranges::copy(object->m_children, std::back_inserter(grave.objects));
    }
    root.visual().detach(isHeld(grave));
    m_graves.push_back(std::move(grave));
}

bool World::isHeld(const Grave& grave) {
    const auto held = [](const auto& tracked) { return tracked->lifetime()->holds > 0; };
    return std::ranges::any_of(grave.objects, [&](const SceneObject* object) {
        return held(object) || std::ranges::any_of(object->m_components, held);
    });
}

void World::collect() {
    while (!m_doomed.empty())
        for (const auto& object : std::exchange(m_doomed, {}))
            if (object)
                destroyNow(*object);

    const auto leaves = [](Component* component) { return !(component->m_scheduled = component->m_running); };
    std::erase_if(m_updating, leaves);
    std::erase_if(m_newcomers, leaves);

    // Deleting items costs tens of microseconds an object: a screen's worth of them is spread over a few frames, and,
    // where Qt's QML internals let a tree be cut off from QML before it goes, a tree larger than a frame's share is
    // freed in parts. The dead are buried (hidden for good) and out of every layout already, so nothing shows the
    // delay.
    const bool inParts = QmlInternals::inUse();
    std::size_t deleted = 0;
    for (Grave& grave : std::exchange(m_graves, {})) {
        if (deleted < objectsDeletedPerFrame && !isHeld(grave))
            deleted += grave.inParts || (inParts && grave.objects.size() > objectsDeletedPerFrame)
                           ? freeDeepest(grave, objectsDeletedPerFrame - deleted)
                           : freeWhole(grave);
        if (!grave.objects.empty())
            m_graves.push_back(std::move(grave));
    }
}

std::size_t World::freeWhole(Grave& grave) {
    grave.objects.front()->visual().deleteItem();
    for (const SceneObject* object : grave.objects)
        m_objects.erase(object);
    return std::exchange(grave.objects, {}).size();
}

std::size_t World::freeDeepest(Grave& grave, std::size_t count) {
    // Without this, an item deleted before the root of its file would set off the bindings that name it, and what is
    // left of the tree would go on hearing signals, evaluating bindings and being collected until its turn.
    if (!std::exchange(grave.inParts, true))
        for (const SceneObject* object : grave.objects)
            object->visual().stopBindings();
    // The reverse of the breadth-first order frees each object after all below it, and each item with it: a parent's
    // item never takes along a child's that is still owned here.
    count = std::min(count, grave.objects.size());
    for (std::size_t freed = 0; freed < count; ++freed) {
        SceneObject* object = grave.objects.back();
        grave.objects.pop_back();
        // A hold that comes later may still walk what is left.
        if (SceneObject* parent = object->m_parent)
            std::erase(parent->m_children, object);
        m_objects.erase(object);
    }
    return count;
}

} // namespace tindral
