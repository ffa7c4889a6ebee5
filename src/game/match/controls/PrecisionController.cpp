/*
 * Swings a cursor up and down the skill meter during a pull and turns the place where it stops
 * into an aiming error. Enabling it reads power and precision from the equipped cue, which set the
 * swing's speed and reach and the size of the perfect zone. While the pull lasts, onUpdate moves
 * the cursor along a cosine; EndDrag stops it, and getAccuracy then judges the zone, shows and
 * sounds the verdict and returns the error. The running counter is shared by the cursor's height
 * and the error, so both describe the same moment.
 */
#include "game/match/controls/PrecisionController.h"

#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/hud/InGameHudView.h"
#include "game/match/controls/GradientProfiles.h"
#include "game/match/controls/TargetZoneGradient.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/CueStatTool.h"
#include "game/model/cues/Inventory.h"
#include "game/rooms/model/RoomManager.h"
#include "game/shell/AudioManager.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {

REGISTER_COMPONENT(PrecisionController);

namespace {

constexpr int vMIN_PRECISION = 10;
constexpr int vMAX_PRECISION = 40;
constexpr float percent = 100;
constexpr double resultMilliseconds = 250;
constexpr double flashMilliseconds = 350;
constexpr double tutorialPraiseMilliseconds = 1000;

struct Verdict {
    const char* name;
    const char* sound;
    /// In radians, at the ends of the swing.
    float largestError;
};

Verdict verdictOf(AccuracyZone zone) {
    switch (zone) {
    case AccuracyZone::Yellow:
        return {"Yellow", "SFX_Gameplay_SkillMeterYellow", 0.022F};
    case AccuracyZone::Orange:
        return {"Orange", "SFX_Gameplay_SkillMeterRed", 0.026F};
    case AccuracyZone::Red:
        return {"Red", "SFX_Gameplay_SkillMeterRed", 0.03F};
    default:
        return {"Green", "SFX_Gameplay_SkillMeterGreen", 0};
    }
}

bool IsYellow(Color color) {
    // For green the lower limit is about 196.4 of 255, so 197 is the first byte value that passes,
    // in line with the stops of the gradient ramps.
    return std::abs(color.r - 0.96F) < 0.1F && std::abs(color.g - 0.87F) < 0.1F && color.b < 0.5F;
}

bool IsOrange(Color color) {
    // Green must lie between 102 and 165.75 of 255, which lets 103 to 165 through.
    return color.r > 0.9F && color.g > 0.4F && color.g < 0.65F && color.b < 0.3F;
}

bool isFirstRoom() {
    const RoomManager& manager = RoomManager::getRoomManager();
    const Rooms& rooms = manager.getCurrentRooms();
    // An empty room list counts as the first room too, and getAccuracy then gives every shot the
    // green verdict.
    return rooms.empty() || rooms.front()->getRoomID() == manager.getCurrentRoomID();
}

} // namespace

void PrecisionController::bind(Binder& scene) {
    scene.field("m_cCursor", m_cCursor);
    scene.field("m_cCursorFX", m_cCursorFX);
    scene.field("m_cPerfectFx", m_cPerfectFx);
    scene.field("m_cUnsteadyFx", m_cUnsteadyFx);
    scene.field("m_cMissFx", m_cMissFx);
    scene.field("m_cPerfectMiddleFx", m_cPerfectMiddleFx);
    scene.field("m_cTargetZoneMask", m_cTargetZoneMask);
    scene.field("targetZoneGradient", targetZoneGradient);
    scene.optional("m_cInGameHudView", m_cInGameHudView);
}

void PrecisionController::onEnable() {
    m_vCounter = 0;
    m_vSpeed = m_vMIN_SPEED;
    InitializePrecission();
}

void PrecisionController::InitializePrecission() {
    using GradientProfiles::strongest, GradientProfiles::weakest;
    const InventoryCuePtr cue = Inventory::getInventory().getEquippedCue();
    const CueStatTool& stats = CueStatTool::getCueStatTool();
    const auto power = static_cast<float>(
        stats.convertToVisualPower(cue->getPower(), static_cast<int>(weakest), static_cast<int>(strongest)));
    const float precision = stats.convertToGameplayPrecision(cue->getPrecision(), vMIN_PRECISION, vMAX_PRECISION);

    m_isFirstRoom = isFirstRoom();
    m_vPower = power / percent;
    // A visual power of 9 gives the lowest speed, 99 the highest and 54 the one halfway between.
    m_vMaxSpeed = mix(m_vMIN_SPEED, m_vMAX_SPEED, inverseMix(weakest, strongest, power));
    targetZoneGradient->SetPerfectZone(precision / percent, power);
    // Has to follow the assignment of m_vPower, from which the reach of the swing is worked out.
    UpdateCursorZone();
}

void PrecisionController::UpdateCursorZone() {
    const Bounds mask = m_cTargetZoneMask->localBounds();
    // A stronger cue swings further from the centre. With a mask 400 high and m_vPower at 0.5, the
    // reach is 200 times 0.75, or 150 each way. This is the cue's own power, not that of the pull.
    const float reach = mask.size().y / 2 * mix(0.5F, 1.0F, m_vPower);
    yMin = mask.center().y - reach;
    yMax = mask.center().y + reach;
}

void PrecisionController::SetCuePower(float power) {
    m_vPowerUsed = power;
    // The speed does not depend on the pull: any call, even with a power of 0, replaces the
    // starting speed by the cue's own.
    m_vSpeed = m_vMaxSpeed;
}

void PrecisionController::onUpdate() {
    // Runs on between pulls as well, so a new pull picks the swing up wherever the counter has got
    // to.
    m_vCounter += Clock::deltaTime() * m_vSpeed;
    if (!IsDragging)
        return;
    // The cosine is brought from the range -1 to 1 into 0 to 1, so a counter of 0 puts the cursor
    // at yMax and one of pi at yMin.
    const float height = mix(yMin, yMax, std::cos(m_vCounter) / 2 + 0.5F);
    m_cCursor->setLocalPosition({0, height});
    if (TargetZoneGradient::IsCursorInMiddleOfParent(height))
        ShowPerfectZoneFX();
}

// Call this before getAccuracy, and both in the same frame: the cursor stays where it is, but the
// counter moves on with the next onUpdate.
void PrecisionController::EndDrag() {
    IsDragging = false;
    ShowCursorFX();
    HandleFTUEState4();
}

AccuracyZone PrecisionController::GetCursorZone() const {
    return GetCursorZone(m_cCursor->localPosition().y);
}

AccuracyZone PrecisionController::GetCursorZone(float cursorHeight) const {
    // The perfect zone is tested before the colour, so its size comes from the cue's precision and
    // not from the gradient. A colour that neither later test accepts counts as red.
    if (targetZoneGradient->IsCursorInPerfectZone(cursorHeight))
        return AccuracyZone::Green;
    const Color color = targetZoneGradient->GetCursorColor(cursorHeight);
    if (IsYellow(color))
        return AccuracyZone::Yellow;
    return IsOrange(color) ? AccuracyZone::Orange : AccuracyZone::Red;
}

float PrecisionController::getAccuracy() {
    if (!features().m_isCueControlOn)
        return 0;
    const AccuracyZone zone = m_isFirstRoom ? AccuracyZone::Green : GetCursorZone();
    const Verdict verdict = verdictOf(zone);
    const bool perfect = zone == AccuracyZone::Green;
    // A release at zero power is not reported, though it still gets a verdict and a sound.
    if (m_vPowerUsed > 0)
        AnalyticsManager::Instance().FirebaseInGameReleasePowerControl(perfect, verdict.name, m_vPowerUsed);
    if (!m_isFirstRoom) {
        hideResults();
        (perfect ? m_cPerfectFx : zone == AccuracyZone::Yellow ? m_cUnsteadyFx : m_cMissFx)->setActive(true);
    }
    AudioManager::Instance().PlaySfx(verdict.sound);
    // The sign tells which half of the swing the cursor was in, and the size grows towards the
    // ends. In yellow, a cosine of 0.5 gives 0.011 radians; green gives no error anywhere.
    return std::cos(m_vCounter) * verdict.largestError;
}

void PrecisionController::hideResults() const {
    for (const Ref<SceneObject>& result : {m_cPerfectFx, m_cUnsteadyFx, m_cMissFx})
        result->setActive(false);
}

Task PrecisionController::ShowCursorFX() {
    m_cPerfectMiddleFx->setActive(false);
    m_cCursorFX->setActive(true);
    co_await delay(resultMilliseconds);
    m_cCursorFX->setActive(false);
    // Also takes away the verdict that getAccuracy switched on during the wait, so this delay sets
    // how long it stays visible.
    hideResults();
}

Task PrecisionController::ShowPerfectZoneFX() {
    m_cPerfectMiddleFx->setActive(true);
    m_cPerfectMiddleFx->play("Power_control_fx_green_zone");
    co_await delay(flashMilliseconds);
    m_cPerfectMiddleFx->setActive(false);
}

Task PrecisionController::HandleFTUEState4() {
    const auto& tutorial = FTUEModule::Instance();
    // Only a release with some power during STATE_1 moves the tutorial on; letting go at the top
    // leaves it as it is.
    if (tutorial.HasFinishedFTUE || tutorial.GetCurrentState() != FTUEStates::STATE_1 || m_vPowerUsed <= 0)
        co_return;
    AnalyticsManager::Instance().FirebaseEngagedWithPower();
    co_await delay(tutorialPraiseMilliseconds);
    FTUEModule::Instance().SetFTUEStates(FTUEStates::STATE_4);
    if (m_cInGameHudView)
        m_cInGameHudView->EnablePerfect(true);
}

} // namespace quorvel
