/*
 * Implements a component that records its own lifecycle: each entry, the object's name, a dot, the
 * event and a space, is appended to one static trace that every probe shares.
 */
#include "engine/SceneTest.h"

namespace tindral {

REGISTER_COMPONENT(Probe);

void Probe::bind(Binder& scene) {
    scene.field("priority", m_priority);
    scene.optional("other", other);
    scene.handler("note", &Probe::note);
}

void Probe::onEnable() {
    note("enable");
    if (whenEnabled)
        whenEnabled();
}

void Probe::onUpdate() {
    // exchange returns the old flag, so later updates add nothing.
    if (!std::exchange(m_updated, true))
        note("update");
}

void Probe::note(std::string what) {
    trace += object()->name() + "." + std::move(what) + " ";
}

Routine Probe::routine() {
    note("routine");
    co_await delay(100);
    note("routineEnd");
}

Task Probe::task() {
    co_await delay(100);
    note(other ? "taskEnd" : "taskEndBeside:" + other->name());
}

} // namespace tindral
