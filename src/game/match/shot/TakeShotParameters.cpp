/*
 * Fills a shot from the controls or from finished values, and scales it by the cue where that is
 * still due. The skip flag tells the two kinds apart, so applyCueParameters can be given either.
 */
#include "game/match/shot/TakeShotParameters.h"

#include "game/model/cues/Inventory.h"

#include <algorithm>

namespace quorvel {

void TakeShotParameters::setInitialValues(float power, float angle, float spinX, float spinY, double cueBallX,
                                          double cueBallY) {
    m_vActualPower = m_vInitialPower = std::clamp(power, 0.0F, 1.0F);
    m_vActualAngle = m_vInitialAngle = angle;
    m_vActualSpinX = m_vInitialSpinX = std::clamp(spinX, -1.0F, 1.0F);
    m_vActualSpinY = m_vInitialSpinY = std::clamp(spinY, -1.0F, 1.0F);
    // The object may have held a finished shot before, whose flag would keep the cue from being
    // applied.
    m_bSkipApplyParameters = false;
    m_vCueBallX = cueBallX;
    m_vCueBallY = cueBallY;
}

// Replaces the whole object, so the initial values fall back to 0.
void TakeShotParameters::setActualValues(float power, float angle, float spinX, float spinY, double cueBallX,
                                         double cueBallY) {
    *this = {.m_vActualPower = power,
             .m_vActualAngle = angle,
             .m_vActualSpinX = spinX,
             .m_vActualSpinY = spinY,
             .m_bSkipApplyParameters = true,
             .m_vCueBallX = cueBallX,
             .m_vCueBallY = cueBallY};
}

void CueParameterConverter::applyCueParameters(TakeShotParameters& shot) {
    if (shot.m_bSkipApplyParameters)
        return;
    const InventoryCuePtr cue = Inventory::getInventory().getEquippedCue();
    // Reads the initial values and writes the actual ones, so a second call does not scale twice:
    // 0.5 with a cue power of 400 gives 200 each time.
    shot.m_vActualPower = cue->getPower() * shot.m_vInitialPower;
    shot.m_vActualAngle = shot.m_vInitialAngle;
    shot.m_vActualSpinX = shot.m_vInitialSpinX * cue->getSpin();
    shot.m_vActualSpinY = shot.m_vInitialSpinY * cue->getSpin();
}

} // namespace quorvel
