/*
 * Writes a cue's power, spin, charge and aim into the four labels of its card.
 */
#include "game/hud/cuepanel/InGameCueStatsView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/records/vOCueCardData.h"

namespace quorvel {

REGISTER_COMPONENT(InGameCueStatsView);

void InGameCueStatsView::bind(Binder& scene) {
    scene.field("m_powerInfo", m_powerInfo);
    scene.field("m_spinInfo", m_spinInfo);
    scene.field("m_chargeInfo", m_chargeInfo);
    scene.field("m_aimInfo", m_aimInfo);
}

// Needs the labels from bind, as it uses them unchecked. The figures appear as plain whole
// numbers, without sign, unit or separator.
void InGameCueStatsView::SetCueData(const vOInGameCueCardData& data) const {
    m_powerInfo->setText(std::to_string(data.PropPower));
    m_spinInfo->setText(std::to_string(data.PropSpin));
    m_chargeInfo->setText(std::to_string(data.PropCharge));
    m_aimInfo->setText(std::to_string(data.PropAim));
}

} // namespace quorvel
