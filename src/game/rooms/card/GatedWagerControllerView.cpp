/*
 * Checks the equipped cue against the wager's required level and opens the dialog about it. The
 * owner must fill in the public data fields first, since both methods read them.
 */
#include "game/rooms/card/GatedWagerControllerView.h"

#include "engine/scene/Binder.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOGatedWagerData.h"
#include "game/rooms/gated/GatedWagersDialogView.h"

namespace quorvel {

REGISTER_COMPONENT(GatedWagerControllerView);

bool GatedWagerControllerView::IsClearedOnCueRequirements() const {
    const InventoryCuePtr cue = Inventory::getInventory().getEquippedCue();
    // Without gate data or an equipped cue the answer is no. A required level of 0 or less admits
    // any equipped cue; otherwise an equal level is enough.
    return GatedWagerData && cue &&
           (GatedWagerData->RequiredCueLevel <= 0 || cue->getLevel() >= GatedWagerData->RequiredCueLevel);
}

void GatedWagerControllerView::ShowGatedWagerPopup(const Action<>& ClickPlay, const Action<>& ClickLessPotMoneyActive) {
    GatedWagersDialogView::Open(GatedWagerData, LocationData, ClickPlay, ClickLessPotMoneyActive);
}

} // namespace quorvel
