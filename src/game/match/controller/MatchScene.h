#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class CueScript;
class DraggableNotch;
class GameAudioLib;
class HandScript;
class InfoTextScript;
class InGameHudView;
class TableView;

/// The views of the game scene that the match controller and its helpers drive.
struct MatchScene {
    void bind(Binder& scene);

    Ref<TableView> table;
    Ref<CueScript> cue;
    Ref<HandScript> hand;
    Ref<DraggableNotch> notch;
    Ref<SceneObject> powerControl;
    Ref<SceneObject> angleControl;
    Ref<SceneObject> spinDialog;
    Ref<SceneObject> cueSwitch;
    Ref<GameAudioLib> sounds;
    Ref<InfoTextScript> infoText;
    Ref<InGameHudView> hud;
};

} // namespace quorvel
