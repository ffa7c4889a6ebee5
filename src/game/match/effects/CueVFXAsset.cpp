/*
 * Runs one cue's effects as copies of two templates, one copy at most for each pocket in each
 * list. onWake builds the lists, so it must run before anything is played; the play methods then
 * start copies and music, and copies stay until EndVFX or EndVFXFinal destroys them. Timing is
 * left to the caller, which reads the durations.
 */
#include "game/match/effects/CueVFXAsset.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "game/ui/sound/AudioManager.h"

#include <fmt/core.h>

namespace quorvel {

REGISTER_COMPONENT(CueVFXAsset);

namespace {

HoleVFXData* entryAt(std::vector<HoleVFXData>& entries, int holeIndex) {
    // The pointer goes into the vector, so it must not be kept across a change in the vector's
    // size.
    return holeIndex >= 0 && holeIndex < std::ssize(entries) ? &entries[static_cast<std::size_t>(holeIndex)] : nullptr;
}

void disableAll(std::vector<HoleVFXData>& entries) {
    for (HoleVFXData& entry : entries)
        entry.EnableVFX(false);
}

} // namespace

void HoleVFXData::EnableVFX(bool enable) {
    // The reference is emptied before the old copy is destroyed, so enabling twice restarts the
    // effect and disabling twice does nothing more.
    if (const Ref<SceneObject> running = std::exchange(clonedObject, {}))
        running->destroy();
    if (enable && PocketVFX)
        clonedObject = PocketVFX.instantiate(pocket);
}

void CueVFXAsset::bind(Binder& scene) {
    scene.field("durationNormal", DurationNormal);
    scene.field("durationFinal", DurationFinal);
    scene.field("isBelowBallFrame", IsBelowBallFrame);
    scene.field("regularSFX", RegularSFX);
    scene.field("finalBGM", FinalBGM);
    scene.field("endGameBGM", EndGameBGM);
    scene.optional("endGameVFX", EndGameVFX);
    scene.field("pockets", m_pockets);
    scene.field("regularVFX", m_regularTemplate);
    scene.field("finalVFX", m_finalTemplate);
}

void CueVFXAsset::onWake() {
    // Both lists follow the order of m_pockets, so one hole index means the same pocket in either.
    for (const Ref<SceneObject>& pocket : m_pockets) {
        RegularVFX.push_back({m_regularTemplate, pocket});
        FinalVFX.push_back({m_finalTemplate, pocket});
    }
}

void CueVFXAsset::PlayPocketVFX(int holeIndex) {
    HoleVFXData* entry = entryAt(RegularVFX, holeIndex);
    if (!entry) {
        Log::error(fmt::format("Invalid hole index: {}", holeIndex));
        return;
    }
    // A second ball in the same pocket neither restarts the effect nor repeats its sound until
    // EndVFX has run.
    if (entry->GetIsPlaying()) {
        Log::info(fmt::format("VFX is already playing on hole: {}", holeIndex));
        return;
    }
    entry->EnableVFX(true);
    if (!RegularSFX.empty())
        AudioManager::Instance().PlaySfx(RegularSFX, false, true);
}

void CueVFXAsset::PlayFinalVFX(int holeIndex, bool isPlayerWin) {
    HoleVFXData* entry = entryAt(FinalVFX, holeIndex);
    // An index outside the list counts like a pocket without a final effect and falls back to
    // EndGameVFX. With neither present, no music starts.
    const bool atPocket = entry != nullptr && entry->PocketVFX;
    if (atPocket)
        entry->EnableVFX(true);
    else if (EndGameVFX)
        EndGameVFX->setActive(true);
    else
        return;
    const std::string_view music = atPocket ? FinalBGM : EndGameBGM;
    AudioManager::Instance().PlayBgm(music.empty() ? endOfGameStinger(isPlayerWin) : music, false);
}

void CueVFXAsset::EndVFX() {
    disableAll(RegularVFX);
}

void CueVFXAsset::EndVFXFinal() {
    setActiveIfPresent(EndGameVFX, false);
    disableAll(FinalVFX);
    // A final ball can stop a regular sequence before it ends its own effects, so they are ended
    // here too.
    EndVFX();
}

bool CueVFXAsset::IsType2Vfx() const {
    // Also true when there are no pockets at all.
    return std::ranges::all_of(FinalVFX, [](const HoleVFXData& entry) { return static_cast<bool>(entry.PocketVFX); });
}

} // namespace quorvel
