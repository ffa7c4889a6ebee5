/*
 * Gives clip events a C++ side: a clip calls a handler by name, and the matching event notifies
 * its subscribers, such as AnimationStateHelper waiting for OnDoneAnimation.
 */
#include "game/ui/animation/BasicAnimationHandler.h"

#include "engine/scene/Binder.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

REGISTER_COMPONENT(BasicAnimationHandler);

void BasicAnimationHandler::bind(Binder& scene) {
    // Clips refer to these strings, so renaming one means changing the clips too.
    scene.handler("StartAnimation", &BasicAnimationHandler::StartAnimation);
    scene.handler("MidAnimation", &BasicAnimationHandler::MidAnimation);
    scene.handler("DoneAnimation", &BasicAnimationHandler::DoneAnimation);
    scene.handler("CallCustom", &BasicAnimationHandler::CallCustom);
}

void BasicAnimationHandler::MidAnimation() {
    QuorvelLogger::Log("PlayAnimation: BasicAnimationHandler: OnMidAnimation");
    OnMidAnimation();
}

} // namespace quorvel
