#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace quorvel {

/// One effect at one pocket.
struct HoleVFXData {
    /// Starts a fresh copy of the effect, or ends it. Without a template nothing changes.
    void EnableVFX(bool enable);
    bool GetIsPlaying() const { return static_cast<bool>(clonedObject); }

    Template PocketVFX;
    Ref<SceneObject> pocket;
    Ref<SceneObject> clonedObject;
};

/// The effects of a cue: at each pocket one for any ball and one for the ball that ends the game.
class CueVFXAsset : public Component {
public:
    void PlayPocketVFX(int holeIndex);
    void PlayFinalVFX(int holeIndex, bool isPlayerWin);
    void EndVFX();
    void EndVFXFinal();
    /// Whether every pocket has a final effect.
    bool IsType2Vfx() const;

    /// In seconds.
    float DurationNormal = 2;
    float DurationFinal = 5;
    bool IsBelowBallFrame = false;

protected:
    void bind(Binder& scene) override;
    void onWake() override;

private:
    std::string RegularSFX;
    std::string FinalBGM;
    std::string EndGameBGM;
    /// Stands in where a pocket has no final effect.
    Ref<SceneObject> EndGameVFX;
    /// In the order of the simulation's pockets.
    std::vector<Ref<SceneObject>> m_pockets;
    Template m_regularTemplate;
    Template m_finalTemplate;
    std::vector<HoleVFXData> RegularVFX;
    std::vector<HoleVFXData> FinalVFX;
};

/// The music that ends a game when an effect brings none of its own.
constexpr std::string_view endOfGameStinger(bool isPlayerWin) {
    return isPlayerWin ? "STNG_Gameplay_Victory" : "STNG_Gameplay_Defeat";
}

} // namespace quorvel
