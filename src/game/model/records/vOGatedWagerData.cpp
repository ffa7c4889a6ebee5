/*
 * Decides which cue cards may be played at a gated wager and logs the wager's requirements.
 */
#include "game/model/records/vOGatedWagerData.h"

#include "game/model/cues/InventoryCue.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

bool vOGatedWagerData::IsCueAllowed(const vOCueCardData& card) const {
    const auto& cue = card.InventoryCue;
    // A card without a cue is refused even when every requirement is any. Id and family must match
    // exactly, while rarity is a minimum: with RequiredRarity 3, a cue of rarity 4 passes and one
    // of 2 fails.
    return cue && (RequiredCueId == any || cue->getCueID() == RequiredCueId) &&
           (RequiredCueFamily == any || cue->getFamily() == RequiredCueFamily) &&
           (RequiredRarity == any || static_cast<int>(cue->getRarity()) >= RequiredRarity);
}

RecordList<vOCueCardData> vOGatedWagerData::GetEligibleCues(const RecordList<vOCueCardData>& cards) const {
    RecordList<vOCueCardData> eligible;
    for (const auto& card : cards) {
        // Null entries are dropped here, because IsCueAllowed takes a reference.
        if (card && IsCueAllowed(*card))
            eligible.push_back(card);
    }
    return eligible;
}

void vOGatedWagerData::TraceProperties() const {
    QuorvelLogger::Log("GatedWager properties:\nRoomId:{}, GatedWagerId:{}, RequiredCueLevel:{}"
                       " RequiredFamily:{}, RequiredRarity:{}, HighestGatedWagerAmount:{}",
                       RoomId, GatedWagerId, RequiredCueLevel, RequiredCueFamily, RequiredRarity,
                       HighestGatedWagerAmount);
}

} // namespace quorvel
