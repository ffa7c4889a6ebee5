/*
 * Keeps the tree of scene objects and their QML items in step, so names, parents, sibling order
 * and the active flag are written to both. Activity in the hierarchy is cached in each object;
 * switching or moving one refreshes the cache down the tree first and runs the components' hooks
 * only afterwards. Children are plain pointers in the parent's list, or in the world's list of
 * roots when there is no parent, and a move takes the object from one list to the other.
 */
#include "engine/scene/SceneObject.h"

#include "engine/qt/Conversions.h"
#include "engine/qt/Visual.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace tindral {

namespace {
// Depth first: an object is tested before its descendants, and those before its next sibling. An
// inactive object is skipped with all below it, since nothing there can be active.
SceneObject* findActive(const std::vector<Ref<SceneObject>>& objects, std::string_view name) {
    for (const auto& object : objects) {
        if (!object->isActiveInHierarchy())
            continue;
        if (object->name() == name)
            return object.get();
        if (SceneObject* found = findActive(object->children(), name))
            return found;
    }
    return nullptr;
}
} // namespace

Ref<SceneObject> SceneObject::create(std::string_view name, const Ref<SceneObject>& parent) {
    auto object = Template("Node").instantiate(parent);
    object->setName(name);
    return object;
}

Ref<SceneObject> SceneObject::find(std::string_view name) {
    return findActive(World::get().roots(), name);
}

// Name and flag are read through m_visual, which works because it is declared before them. The
// object counts as inactive in the hierarchy until its activity is first refreshed.
SceneObject::SceneObject(std::unique_ptr<Visual> visual)
    : m_visual(std::move(visual)),
      m_name(m_visual->item().objectName().toStdString()),
      m_activeSelf(m_visual->item().property("active").toBool()) {}

SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string_view name) {
    m_name = name;
    m_visual->item().setObjectName(QString::fromStdString(m_name));
}

std::string SceneObject::path() const {
    // Nameless objects add no segment: one between Menu and Play still gives Menu/Play.
    const std::string above = m_parent ? m_parent->path() : "";
    return above.empty() || m_name.empty() ? above + m_name : above + "/" + m_name;
}

void SceneObject::setActive(bool active) {
    if (active == m_activeSelf || !isAlive())
        return;
    m_activeSelf = active;
    m_visual->item().setProperty("active", active);
    refreshActivity();
}

void SceneObject::refreshActivity() {
    // Gathered first and run afterwards, because a hook may change the very lists that the walk
    // goes through.
    std::vector<Component*> affected;
    propagateActivity(affected);
    Component::runActivityHooks(std::move(affected));
}

void SceneObject::propagateActivity(std::vector<Component*>& affected) {
    const bool active = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
    // An unchanged state ends the walk, as nothing below can change either. Activating a child of
    // an inactive parent thus sets its own flag but runs no hook.
    if (active == m_activeInHierarchy)
        return;
    // Stored before the children are visited, since each of them reads it from its parent.
    m_activeInHierarchy = active;
    for (const auto& component : m_components)
        affected.push_back(component.get());
    for (SceneObject* child : m_children)
        child->propagateActivity(affected);
}

void SceneObject::destroy() {
    // Freed at the end of the frame, but off at once: nothing updates it and no layout counts it any more.
    setActive(false);
    World::get().destroyLater(*this);
}

void SceneObject::destroyChildren() {
    for (SceneObject* child : m_children)
        child->destroy();
}

void SceneObject::keepAcrossScenes() {
    setParent(nullptr, true);
    // Needed even for an object that is already a root, where setParent returns without doing
    // anything.
    m_scene = -1;
}

std::vector<SceneObject*>& SceneObject::siblings() const {
    return m_parent ? m_parent->m_children : World::get().m_roots;
}

void SceneObject::setParent(const Ref<SceneObject>& parent, bool keepWorldPosition) {
    if (parent.get() == m_parent || !isAlive())
        return;
    // isInside also counts the object itself, so this refuses an object as its own parent too. A
    // cycle would make the recursive walks endless.
    if (parent && parent->isInside(*this))
        throw std::logic_error(path() + " cannot move below itself");

    // An object that QML anchors to its parent goes on doing so under the new one.
    const bool placesItself = !keepWorldPosition && m_visual->isAnchoredToParent();
    // Both are read before the move, while they are still measured under the old parent.
    const Vec2 world = worldPosition();
    const Vec2 local = localPosition();
    if (!placesItself)
        m_visual->takeOver();

    // siblings() follows m_parent, so the object must leave the old list before m_parent changes
    // and join the new one after.
    std::erase(siblings(), this);
    m_parent = parent.get();
    siblings().push_back(this);
    m_visual->attachTo(m_parent ? &m_parent->visual() : nullptr);

    // Without keepWorldPosition the local numbers stay: an object at (10, 0) from the old parent's
    // pivot ends at (10, 0) from the new one's.
    if (keepWorldPosition)
        setWorldPosition(world);
    else if (!placesItself)
        setLocalPosition(local);
    // Last, because hooks run here and should find the object in its new place. A move from an
    // active parent to an inactive one disables its components.
    refreshActivity();
}

// All direct children are compared first; then each child's subtree is searched to its end before
// the next child's.
Ref<SceneObject> SceneObject::findChild(std::string_view name) const {
    for (SceneObject* child : m_children)
        if (child->m_name == name)
            return child;
    for (const SceneObject* child : m_children)
        if (auto found = child->findChild(name))
            return found;
    return {};
}

bool SceneObject::isInside(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->isInside(ancestor));
}

int SceneObject::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void SceneObject::setSiblingIndex(int index) {
    if (!isAlive())
        return;
    auto& list = siblings();
    std::erase(list, this);
    // The limit is taken after the erase. With siblings A, B and C, moving A to 9 leaves two
    // entries, clamps 9 to 2 and gives B, C, A.
    const auto place = list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);

    QQuickItem& item = m_visual->item();
    // Qt can stack an item only against one with the same parent item, so siblings whose items lie
    // elsewhere cannot serve as neighbours.
    const auto drawnBeside = [&](const SceneObject* other) {
        return other->visual().item().parentItem() == item.parentItem();
    };
    // When no later sibling qualifies, the item goes above all children of its parent item,
    // including those that are no scene objects.
    if (const auto next = std::find_if(place + 1, list.end(), drawnBeside); next != list.end())
        item.stackBefore(&(*next)->visual().item());
    else if (QQuickItem* last = item.parentItem()->childItems().constLast(); last != &item)
        item.stackAfter(last);
}

void SceneObject::setAsLastSibling() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

Component* SceneObject::findComponent(ComponentTest test) const {
    for (const auto& component : m_components)
        if (test(component.get()))
            return component.get();
    return nullptr;
}

std::vector<Component*> SceneObject::collectComponents(ComponentTest test, Search search) const {
    std::vector<Component*> found;
    for (const auto& component : m_components)
        if (test(component.get()))
            found.push_back(component.get());
    // Only children are tested, not the object the search begins with, so a search from an
    // inactive object still yields that object's own components.
    for (const SceneObject* child : m_children)
        if (search == Search::All || child->m_activeSelf)
            std::ranges::copy(child->collectComponents(test, search), std::back_inserter(found));
    return found;
}

std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> all;
    for (const auto& component : m_components)
        all.push_back(component.get());
    return all;
}

Component* SceneObject::addComponent(std::unique_ptr<Component> component) {
    Component* added = m_components.emplace_back(std::move(component)).get();
    // Must precede the hooks, which reach the object through this pointer, as does the activity
    // test that decides whether they run.
    added->m_object = this;
    Component::runActivityHooks({added});
    return added;
}

SceneValue SceneObject::get(const char* property) const {
    const QQuickItem& item = m_visual->item();
    return readProperty(item, propertyOf(item, property));
}

void SceneObject::set(const char* property, const SceneValue& value) {
    QQuickItem& item = m_visual->item();
    if (!propertyOf(item, property).write(&item, toQt(value)))
        throw std::runtime_error(fmt::format("{} cannot take that value for {}", path(), property));
}

SceneValue SceneObject::invoke(const char* function, const SceneValue::List& arguments) {
    return invokeFunction(m_visual->item(), function, arguments);
}

float SceneObject::opacity() const {
    return static_cast<float>(m_visual->item().opacity());
}

void SceneObject::setOpacity(float opacity) {
    m_visual->item().setOpacity(clamp01(opacity));
}

bool SceneObject::isHitTarget() const {
    return get("hit").flag();
}

void SceneObject::setHitTarget(bool hit) {
    set("hit", hit);
}

} // namespace tindral
