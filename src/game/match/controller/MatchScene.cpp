/*
 * Fills the references of MatchScene from the fields of the scene, by name, so bind has to run
 * before a helper that holds the struct uses them.
 */
#include "game/match/controller/MatchScene.h"

#include "engine/scene/Binder.h"
#include "game/hud/InGameHudView.h"
#include "game/match/controls/CueScript.h"
#include "game/match/controls/DraggableNotch.h"
#include "game/match/controls/HandScript.h"
#include "game/match/effects/GameAudioLib.h"
#include "game/match/table/InfoTextScript.h"
#include "game/match/table/TableView.h"

namespace quorvel {

void MatchScene::bind(Binder& scene) {
    scene.field("m_cTableView", table);
    scene.field("m_cCueScript", cue);
    scene.field("m_cHandScript", hand);
    scene.field("m_cPowerControl", notch);
    scene.field("m_cPowerControlContainer", powerControl);
    scene.field("m_cAngleControlContainer", angleControl);
    scene.field("m_cSpinDialogRoot", spinDialog);
    // May stay empty in a scene without a cue switch, which is why MatchControls goes through
    // setActiveIfPresent for it.
    scene.optional("m_cSwitchCueContainer", cueSwitch);
    scene.field("m_cGameAudioLib", sounds);
    scene.field("m_cInfoTextScript", infoText);
    scene.field("m_cInGameHudView", hud);
}

} // namespace quorvel
