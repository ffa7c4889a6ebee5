/*
 * Brings up audio, click sounds, the tutorial module, the core and the game lifecycle, in that
 * order, when its component wakes.
 */
#include "game/shell/ServiceStarter.h"

#include "engine/scene/Binder.h"
#include "game/shell/CoreManager.h"
#include "game/shell/GameLifecycleManager.h"
#include "game/shell/SFXManager.h"
#include "game/tutorial/FTUEApplicationView.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(ServiceStarter);

void ServiceStarter::bind(Binder& scene) {
    scene.field("m_ftueAppView", m_ftueAppView);
}

void ServiceStarter::onWake() {
    AudioManager::Instance();
    SFXManager::Instance();
    // The view is assigned ahead of `Initialize`, so that the module has it from its first step.
    FTUEModule::Instance().m_ftueAppView = m_ftueAppView;
    FTUEModule::Instance().Initialize();
    CoreManager::Instance().Initialize();
    GameLifecycleManager::Instance().Initialize();
}

} // namespace quorvel
