#pragma once

#include "game/model/cues/CueCategory.h"

#include <cstdint>
#include <vector>

namespace quorvel {

struct OpenedCueCaseRecord;
struct PeekedCueCaseRecord;

/// A loot box and its slots; entry i of each array describes slot i.
struct CueCase {
    std::int64_t m_nCueCaseID = 0;
    int m_nCover = 0;
    /// As the server sent it; what is shown of it is `category()`.
    int m_nRarity = 0;
    /// A `TypeIcon`: gold, gems or cue cards.
    std::vector<std::uint8_t> m_anType{};
    std::vector<std::uint8_t> m_anSlotNumber{};
    std::vector<int> m_anAmount{};
    /// The cue of a card slot.
    std::vector<std::int64_t> m_anLockedDrop{};
    std::vector<bool> m_abLimitedEdition{};
    /// The rarity of each card slot's cue; 0 for other slots.
    std::vector<std::uint8_t> m_anCardRarity{};

    static CueCase from(const PeekedCueCaseRecord& record);
    /// The reply names no card rarities; they are taken from the catalogue.
    static CueCase from(const OpenedCueCaseRecord& record);

    std::int64_t getCueCaseID() const { return m_nCueCaseID; }
    int getCover() const { return m_nCover; }
    int getRarity() const { return m_nRarity; }
    /// The rarity to show: the category nearest to whatever number the server sent.
    CueCategory category() const { return nearestCategory(m_nRarity); }
    /// The rarities of the slots to show: that of each card slot is the nearest category, that of others as sent.
    std::vector<std::uint8_t> cardCategories() const;
    const std::vector<std::uint8_t>& getTypes() const { return m_anType; }
    const std::vector<std::uint8_t>& getSlotNumbers() const { return m_anSlotNumber; }
    const std::vector<int>& getAmounts() const { return m_anAmount; }
};

} // namespace quorvel
