/*
 * Shows and hides the linked object together with the step, and also hides it at the end of a
 * timed animation.
 */
#include "game/tutorial/FTUEWrapperWithLinkedObject.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(FTUEWrapperWithLinkedObject);

void FTUEWrapperWithLinkedObject::Show() {
    FTUEWrapper::Show();
    setActiveIfPresent(m_overflowObject, true);
}

void FTUEWrapperWithLinkedObject::Hide() {
    setActiveIfPresent(m_overflowObject, false);
    FTUEWrapper::Hide();
}

Task FTUEWrapperWithLinkedObject::SetOverflowReference(Ref<SceneObject> linked) {
    constexpr double shownMs = 4000;
    m_overflowObject = linked;
    const auto animator = linked->component<Animator>();
    if (animator)
        animator->rewind();
    co_await delay(shownMs);
    if (animator)
        animator->stop();
    // Uses the parameter, not the member, which a later call may have pointed at another object
    // during the wait.
    setActiveIfPresent(linked, false);
}

} // namespace quorvel
