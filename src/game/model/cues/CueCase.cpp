/*
 * Builds a CueCase from either of two server replies, the peeked or the opened contents, and evens
 * out its card rarities for display. Both paths go through addSlot.
 */
#include "game/model/cues/CueCase.h"

#include "game/model/content/TypeIcon.h"
#include "game/model/shop/ProductProvider.h"
#include "protocol/lounge/CueRecords.h"

namespace quorvel {

namespace {

// Pushes one entry to every slot array, so that one index keeps naming the same slot in all of
// them.
void addSlot(CueCase& cueCase, const auto& slot, std::int64_t cueID, bool limitedEdition, int cardRarity) {
    cueCase.m_anType.push_back(slot.type);
    cueCase.m_anSlotNumber.push_back(slot.slotNumber);
    cueCase.m_anAmount.push_back(slot.amount);
    cueCase.m_anLockedDrop.push_back(cueID);
    cueCase.m_abLimitedEdition.push_back(limitedEdition);
    cueCase.m_anCardRarity.push_back(static_cast<std::uint8_t>(cardRarity));
}

} // namespace

std::vector<std::uint8_t> CueCase::cardCategories() const {
    std::vector<std::uint8_t> categories = m_anCardRarity;
    // Entries for gold and gems stay as stored, since nearestCategory would turn their 0 into a
    // real rarity.
    for (std::size_t slot = 0; slot < categories.size() && slot < m_anType.size(); ++slot)
        if (m_anType[slot] == static_cast<std::uint8_t>(TypeIcon::cuecard))
            categories[slot] = static_cast<std::uint8_t>(nearestCategory(categories[slot]));
    return categories;
}

CueCase CueCase::from(const PeekedCueCaseRecord& record) {
    CueCase cueCase{record.cueCaseID, record.cover, record.rarity};
    for (const PeekedSlotRecord& slot : record.slotList)
        addSlot(cueCase, slot, slot.lockedDrop, false, slot.cardRarity);
    return cueCase;
}

CueCase CueCase::from(const OpenedCueCaseRecord& record) {
    CueCase cueCase{record.cueCaseID, record.cover, record.rarity};
    for (const OpenedSlotRecord& slot : record.slotList) {
        // A slot without a cue, or with one the catalogue does not hold, gets rarity 0.
        const Cue* cue = slot.cueID > 0 ? ProductProvider::getProductProvider().getBaseCue(slot.cueID) : nullptr;
        addSlot(cueCase, slot, slot.cueID, slot.limitedEdition, cue ? cue->rarity : 0);
    }
    return cueCase;
}

} // namespace quorvel
