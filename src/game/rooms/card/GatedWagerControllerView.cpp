#include "game/rooms/card/GatedWagerControllerView.h"

#include "engine/scene/Binder.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOGatedWagerData.h"

namespace quorvel {

REGISTER_COMPONENT(GatedWagerControllerView);

bool GatedWagerControllerView::IsClearedOnCueRequirements() const {
    const InventoryCuePtr cue = Inventory::getInventory().getEquippedCue();
    return GatedWagerData && cue && cue->getLevel() >= GatedWagerData->RequiredCueLevel;
}

void GatedWagerControllerView::ShowGatedWagerPopup(const Action<>& /*ClickPlay*/,
                                                   const Action<>& ClickLessPotMoneyActive) {
    // PENDING(rooms): open GatedWagersDialog with the record, the room and both actions. Until then it declines.
    ClickLessPotMoneyActive();
}

} // namespace quorvel
