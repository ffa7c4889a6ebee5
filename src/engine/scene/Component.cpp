/*
 * Carries out the switching of components. The components affected by a change come as one list,
 * which is put in priority order and passed through twice: first to wake them or stop their
 * routines, then to call enable or disable hooks. m_running remembers which of those two hooks is
 * due next, so the list may hold components whose state has not changed.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/World.h"

#include <cxxabi.h>

namespace tindral {

namespace {
std::string describe(const Component& component) {
    // The demangler allocates its result with malloc, hence std::free; when it fails it gives null
    // and a plain word stands in.
    const std::unique_ptr<char, void (*)(void*)> type(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
    return fmt::format("{} on {}", type ? type.get() : "component", component.object()->path());
}
} // namespace

void Component::setEnabled(bool enabled) {
    m_enabled = enabled;
    runActivityHooks({this});
}

Task Component::startRoutine(const Routine& routine) {
    if (!isActiveInHierarchy()) {
        Log::info(describe(*this) + " is inactive and starts no routine");
        return {};
    }
    // Listed first, since its first step may deactivate the object.
    Task task = m_routines.add(routine.handle());
    routine.start();
    return task;
}

bool Component::hasHandler(std::string_view name) const {
    return std::ranges::any_of(m_handlers, [&](const auto& handler) { return handler.first == name; });
}

bool Component::callHandler(std::string_view name, const SceneValue& argument) {
    // A derived class declares last, and so replaces a handler of its base.
    const auto handler = std::find_if(m_handlers.rbegin(), m_handlers.rend(), [&](auto& h) { return h.first == name; });
    if (handler == m_handlers.rend())
        return false;
    try {
        handler->second(argument);
    } catch (const std::exception& error) {
        Log::fault(fmt::format("{} of {}: {}", name, describe(*this), error.what()));
    }
    // True even after a fault: the result tells whether the name was found, not whether the
    // handler succeeded.
    return true;
}

void Component::runHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::fault(describe(*this) + ": " + error.what());
    }
}

// Any hook may switch objects again, so each step looks at the present state rather than at what caused the call.
void Component::runActivityHooks(std::vector<Component*> components) {
    // Stable, so that components of equal priority keep the order they were gathered in, an
    // object's before its children's.
    std::ranges::stable_sort(components, {}, &Component::priority);
    for (Component* component : components) {
        // Only the object's activity counts here, so a disabled component wakes too. The flag is
        // set before the hook runs, so switching the object inside onWake cannot wake it twice.
        if (!component->isActiveInHierarchy())
            component->stopRoutines();
        else if (!std::exchange(component->m_woken, true))
            component->runHook(&Component::onWake);
    }
    for (Component* component : components) {
        if (component->m_running == component->isActiveAndEnabled())
            continue;
        // Flipped before the hook: if onEnable disables its own component, the nested call finds
        // m_running true, sets it to false and runs onDisable.
        component->m_running = !component->m_running;
        if (component->m_running)
            World::get().schedule(*component);
        component->runHook(component->m_running ? &Component::onEnable : &Component::onDisable);
    }
}

std::vector<Component*> detail::findComponents(bool (*test)(const Component*), Search search) {
    std::vector<Component*> found;
    for (const auto& root : World::get().roots())
        if (search == Search::All || root->isActiveInHierarchy())
            for (const auto& component : root->componentsInChildren<Component>(search))
                if (test(component.get()))
                    found.push_back(component.get());
    return found;
}

} // namespace tindral
