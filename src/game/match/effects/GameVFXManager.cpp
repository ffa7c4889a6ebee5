/*
 * Picks the effect for a dropped ball and runs it as a timed sequence. PlayPocketVFX settles the
 * cue's level and whether its reward is unlocked, holdEffectOf keeps or replaces the single held
 * effect, and then playRegular or playFinal starts it, waits and cleans up. When no effect is
 * held, a final ball gets the default win or lose animation. Whatever stops a sequence early must
 * also undo its flag and layering, as dropEffect does.
 */
#include "game/match/effects/GameVFXManager.h"

#include "engine/scene/Binder.h"
#include "game/chat/QuickChatManager.h"
#include "game/match/effects/CueVFXAsset.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/GameAnimationVFXResource.h"
#include "game/model/cues/Inventory.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CoreManager.h"
#include "game/ui/animation/AnimatorHandler.h"

namespace quorvel {

REGISTER_COMPONENT(GameVFXManager);

void GameVFXManager::bind(Binder& scene) {
    scene.field("m_vfxContainer", m_vfxContainer);
    scene.field("m_gameOverYouWinVFX", m_gameOverYouWinVFX);
    scene.field("m_gameOverYouLoseVFX", m_gameOverYouLoseVFX);
    scene.field("belowFrame", BelowFrame);
    scene.field("guidelineContainer", GuidelineContainer);
    scene.field("cueContainer", CueContainer);
    scene.field("vfx_Test", vfx_Test);
    scene.field("vfx_Type", vfx_Type);
}

void GameVFXManager::onEnable() {
    lastPocketIndex = 0;
    DestroyVFX();
}

void GameVFXManager::DestroyVFX() {
    dropEffect();
    m_gameOverYouWinVFX->Hide();
    m_gameOverYouLoseVFX->Hide();
}

void GameVFXManager::dropEffect() {
    // The sequences stop before the effect is destroyed, so none wakes from its delay to use it.
    // The flag and layering are reset here because a stopped sequence no longer gets to do so.
    stopRoutines();
    IsVFXPlaying = false;
    SetVFXBallFrameLayering(false);
    if (const Ref<CueVFXAsset> effect = std::exchange(m_effect, {}))
        effect->object()->destroy();
}

void GameVFXManager::PlayIllegalPocketVFX(int holeIndex) {
    QuorvelLogger::Log("Illegal pocket VFX for hole: {}", holeIndex);
}

void GameVFXManager::PlayFinalBallVFX(int holeIndex, bool isPlayerWin, bool isPlayerTurn, std::int64_t cueIdUsed,
                                      int cueLevelUsed) {
    QuorvelLogger::Log("Final ball pocket VFX for hole: {}", holeIndex);
    // Ends a regular sequence still waiting, which would otherwise reset the layering and end its
    // effects in the middle of the finale.
    stopRoutines();
    // The flags change places here: this method takes the win before the turn, PlayPocketVFX the
    // turn before the win. A mix-up would still compile.
    PlayPocketVFX(holeIndex, isPlayerTurn, true, isPlayerWin, cueIdUsed, cueLevelUsed);
}

void GameVFXManager::PlayPocketVFX(int holeIndex, bool isPlayerTurn, bool isFinal, bool isPlayerWin,
                                   std::int64_t cueIdUsed, int cueLevelUsed) {
    SetVFXBallFrameLayering(false);
    IsVFXPlaying = false;
    // A final effect plays where the last ball dropped, for the winner and the loser alike: the index that comes with
    // it is no pocket.
    if (!isFinal)
        lastPocketIndex = holeIndex;

    if (features().m_isVFXFeatureTest) {
        isFinal = isFinal || vfx_Type == vfx_type::Final;
        // The test mode skips the level and reward checks, so the effect counts as unlocked.
        holdEffectOf(vfx_Test != 0 ? vfx_Test : cueIdUsed, true);
    } else {
        // The inventory holds the player's own cues, so a missing level is looked up only for the
        // player's shot, or for the player's win in a finale. Otherwise it stays at 0 or below and
        // fails any reward that requires a positive level.
        if (cueLevelUsed <= 0 && (isFinal ? isPlayerWin : isPlayerTurn))
            cueLevelUsed = GetPlayerCueLevel(cueIdUsed);
        const auto reward = isFinal ? CueUpgradeReward::PocketEightBall : CueUpgradeReward::PocketAnyBall;
        holdEffectOf(cueIdUsed, IsVFXUnlocked(reward, cueIdUsed, cueLevelUsed));
    }
    QuorvelLogger::Log(
        "Checking VFX for==> CueID: {}, CueLevel: {} with  hole index:{}, isPlayerTurn:{}, isFinal:{}, isPlayerWin:{}",
        cueIdUsed, cueLevelUsed, holeIndex, isPlayerTurn, isFinal, isPlayerWin);

    if (m_effect) {
        startRoutine(isFinal ? playFinal(m_effect, isPlayerWin) : playRegular(m_effect, holeIndex));
        return;
    }
    QuorvelLogger::Log("No matching VFX found for cueId:{}", cueIdUsed);
    if (isFinal)
        playDefaultEnding(isPlayerWin);
}

void GameVFXManager::holdEffectOf(std::int64_t cueId, bool unlocked) {
    // The same unlocked cue keeps its effect, so copies running at other pockets go on. A locked
    // reward drops even an effect that is already held, which leads a final ball to the default
    // ending.
    if (cueId != currentCueId || !unlocked)
        dropEffect();
    const GameAnimationVFXResource* asset = GameAnimationVFXResource::Database::GetVFXById(cueId);
    // currentCueId changes only when an effect is made. After a drop it may still name the old
    // cue, so the test for a held effect is what decides whether to make a new one.
    if (!unlocked || !asset || m_effect)
        return;
    QuorvelLogger::Log("Instantiate VFX for:{}", cueId);
    m_effect = Template(asset->EffectTemplate).instantiate<CueVFXAsset>(m_vfxContainer);
    currentCueId = cueId;
}

void GameVFXManager::playDefaultEnding(bool isPlayerWin) const {
    QuorvelLogger::Log("Will play default Win or Lose VFX Animation.");
    (isPlayerWin ? m_gameOverYouLoseVFX : m_gameOverYouWinVFX)->Hide();
    (isPlayerWin ? m_gameOverYouWinVFX : m_gameOverYouLoseVFX)->ShowAnimation();
    // The game's music stops before the stinger starts; the other order could silence the stinger.
    AudioManager::Instance().StopGameBGM();
    AudioManager::Instance().PlayBgm(endOfGameStinger(isPlayerWin), false);
}

Routine GameVFXManager::playRegular(Ref<CueVFXAsset> effect, int holeIndex) {
    QuorvelLogger::Log("OnPlayPocketVFX: Final:False, Duration:{}", effect->DurationNormal);
    // The effect is a by-value parameter, so the coroutine keeps its own reference across the
    // delay and does not reread m_effect.
    SetVFXBallFrameLayering(effect->IsBelowBallFrame);
    effect->PlayPocketVFX(holeIndex);
    co_await delaySeconds(effect->DurationNormal);
    SetVFXBallFrameLayering(false);
    effect->EndVFX();
}

Routine GameVFXManager::playFinal(Ref<CueVFXAsset> effect, bool isPlayerWin) {
    QuorvelLogger::Log("OnPlayPocketVFX: Final:True, Duration:{}", effect->DurationFinal);
    // Covers just the cue's own finale: the default ending leaves the flag false.
    IsVFXPlaying = true;
    AudioManager::Instance().StopGameBGM();
    // Uses the pocket remembered from the last regular drop, or 0 if there has been none since the
    // component was enabled.
    effect->PlayFinalVFX(lastPocketIndex, isPlayerWin);
    co_await delaySeconds(effect->DurationFinal);
    effect->EndVFXFinal();
    IsVFXPlaying = false;
}

int GameVFXManager::GetPlayerCueLevel(std::int64_t cueIdUsed) {
    const InventoryCuePtr cue = Inventory::getInventory().findCue(cueIdUsed);
    return cue ? cue->getLevel() : 0;
}

bool GameVFXManager::IsVFXUnlocked(CueUpgradeReward type, std::int64_t cueId, int cueLevel) {
    const QuickChatManager* chat = CoreManager::Instance().GetQuickChatManager();
    // Without the chat manager there is no reward list to check, so the effect counts as unlocked.
    if (!chat)
        return true;
    const auto rewards = chat->GetCueUpgradeRewardListFromCueId(cueId);
    const auto reward = std::ranges::find(rewards, type, &vCueRewardData::CueReward);
    // A cue with no reward of this type is unlocked at any level. With a required level of 3,
    // level 2 fails and level 3 passes.
    return reward == rewards.end() || cueLevel >= reward->LevelRequired;
}

void GameVFXManager::SetVFXBallFrameLayering(bool isBelow) const {
    // Guideline and cue go one step higher than the frame, so that they stay visible over it when
    // it is lifted.
    BelowFrame->set("z", isBelow ? 1 : 0);
    GuidelineContainer->set("z", isBelow ? 2 : 0);
    CueContainer->set("z", isBelow ? 2 : 0);
}

} // namespace quorvel
