#pragma once

#include "engine/scene/Component.h"
#include "game/model/chat/EmojiId.h"

#include <cstdint>

namespace quorvel {

class AnimatorHandler;
class CueVFXAsset;

/// Chooses and plays a cue's effect when a ball drops, and the effect that ends a game.
class GameVFXManager : public Component {
public:
    enum class vfx_type { Normal, Final };

    void PlayPocketVFX(int holeIndex, bool isPlayerTurn, bool isFinal, bool isPlayerWin, std::int64_t cueIdUsed,
                       int cueLevelUsed);
    void PlayFinalBallVFX(int holeIndex, bool isPlayerWin, bool isPlayerTurn, std::int64_t cueIdUsed, int cueLevelUsed);
    static void PlayIllegalPocketVFX(int holeIndex);
    void DestroyVFX();

    /// 0 for a cue that the player does not own.
    static int GetPlayerCueLevel(std::int64_t cueIdUsed);
    static bool IsVFXUnlocked(CueUpgradeReward type, std::int64_t cueId, int cueLevel);
    /// Lifts frame, balls, guideline and cue above the effects.
    void SetVFXBallFrameLayering(bool isBelow) const;

    /// A cue's final effect is running.
    bool IsVFXPlaying = false;

protected:
    void bind(Binder& scene) override;
    void onEnable() override;

private:
    /// Also ends the sequences that play it.
    void dropEffect();
    void holdEffectOf(std::int64_t cueId, bool unlocked);
    void playDefaultEnding(bool isPlayerWin) const;
    Routine playRegular(Ref<CueVFXAsset> effect, int holeIndex);
    Routine playFinal(Ref<CueVFXAsset> effect, bool isPlayerWin);

    Ref<SceneObject> m_vfxContainer;
    Ref<AnimatorHandler> m_gameOverYouWinVFX;
    Ref<AnimatorHandler> m_gameOverYouLoseVFX;
    Ref<SceneObject> BelowFrame;
    Ref<SceneObject> GuidelineContainer;
    Ref<SceneObject> CueContainer;
    /// With `m_isVFXFeatureTest`: the cue whose effects every pocket plays (0 for the one in use), and their kind.
    std::int64_t vfx_Test = 0;
    vfx_type vfx_Type = vfx_type::Normal;

    Ref<CueVFXAsset> m_effect;
    std::int64_t currentCueId = 0;
    int lastPocketIndex = 0;
};

} // namespace quorvel
