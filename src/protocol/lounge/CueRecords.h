// What the lounge tells about cues and cue cases.
#pragma once

#include "protocol/encoding/Bytes.h"
#include "protocol/encoding/List.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

// Holds plain value records for cues, upgrade costs and cue case contents, and gives each one a
// layout() that hands its fields to a wire object in transfer order. Since the wire is a template
// parameter, one field list serves whatever wire type is passed, and nested records travel by
// being handed to the wire in turn. The order and types inside layout() are therefore the message
// format, and both ends must change together. Slot records branch on the type they have just
// passed, and a field that a branch skips keeps the value it had, which in a new record is its
// default.
struct BaseCueRecord {
    std::int64_t cueID = 0;
    std::uint8_t basePower = 0;
    std::uint8_t baseSpin = 0;
    std::uint8_t baseAccuracy = 0;
    std::uint8_t baseTime = 0;
    std::uint8_t basePrecision = 0;
    std::int32_t family = 0;
    std::uint8_t rarity = 0;
    std::uint8_t unlockAt = 0;

    void layout(auto& wire) {
        wire(cueID, basePower, baseSpin, baseAccuracy, baseTime, basePrecision, family, rarity, unlockAt);
    }
    bool operator==(const BaseCueRecord&) const = default;
};

struct CueStatsRecord {
    float minPower = 0;
    float maxPower = 0;
    float minSpin = 0;
    float maxSpin = 0;
    float minAccuracy = 0;
    float maxAccuracy = 0;
    float minTime = 0;
    float maxTime = 0;
    float minPrecision = 0;
    float maxPrecision = 0;
    float startingStats = 0;
    List<BaseCueRecord> cues{};

    void layout(auto& wire) {
        wire(minPower, maxPower, minSpin, maxSpin, minAccuracy, maxAccuracy, minTime, maxTime, minPrecision,
             maxPrecision, startingStats, cues);
    }
    // Compares the floats exactly, so a record that holds a NaN is not even equal to itself.
    bool operator==(const CueStatsRecord&) const = default;
};

struct OwnedCueRecord {
    std::int64_t cueID = 0;
    std::uint8_t level = 0;
    bool limitedEdition = false;

    void layout(auto& wire) { wire(cueID, level, limitedEdition); }
    bool operator==(const OwnedCueRecord&) const = default;
};

struct CueCardsRecord {
    std::int64_t cueID = 0;
    std::int32_t cards = 0;

    void layout(auto& wire) { wire(cueID, cards); }
    bool operator==(const CueCardsRecord&) const = default;
};

struct UpgradeCostsRecord {
    std::vector<std::int32_t> goldCost{};
    Bytes cardCost{};

    // The two sequences travel with separate lengths, and nothing here makes them equal. Check an
    // index against both before pairing a gold cost with a card cost.
    void layout(auto& wire) { wire(goldCost, cardCost); }
    bool operator==(const UpgradeCostsRecord&) const = default;
};

struct CueUpgradeTablesRecord {
    UpgradeCostsRecord common{};
    UpgradeCostsRecord uncommon{};
    UpgradeCostsRecord rare{};
    UpgradeCostsRecord epic{};
    UpgradeCostsRecord legendary{};

    // The tables carry no tag, so position alone says which rarity a table belongs to. All five
    // have the same type, so swapping two arguments would still compile and silently exchange
    // their costs.
    void layout(auto& wire) { wire(common, uncommon, rare, epic, legendary); }
    bool operator==(const CueUpgradeTablesRecord&) const = default;
};

struct CueLevelUpRecord {
    std::int64_t cueID = 0;
    // Wider than the one-byte level in OwnedCueRecord, so a copy into that field narrows: 256
    // would become 0.
    std::int32_t level = 0;
    std::int32_t cardsUsed = 0;
    std::int32_t goldUsed = 0;
    std::int64_t sacrificedCue = 0;

    void layout(auto& wire) { wire(cueID, level, cardsUsed, goldUsed, sacrificedCue); }
    bool operator==(const CueLevelUpRecord&) const = default;
};

/// The slot types that carry more than an amount.
inline constexpr std::uint8_t cueCardsSlot = 3;
// Only the peeked slot layout tests for this value. OpenedSlotRecord treats a 4 like any plain
// slot and passes just type, slotNumber and amount.
inline constexpr std::uint8_t lockedCueCardsSlot = 4;

struct OpenedSlotRecord {
    std::uint8_t type = 0;
    std::uint8_t slotNumber = 0;
    std::int32_t amount = 0;
    std::int64_t cueID = 0;
    bool limitedEdition = false;

    // The type has to pass first because the next step tests it. With type 3 the slot has five
    // fields; with type 1 it has three, and cueID and limitedEdition stay as they were.
    void layout(auto& wire) {
        wire(type, slotNumber, amount);
        if (type == cueCardsSlot)
            wire(cueID, limitedEdition);
    }
    bool operator==(const OpenedSlotRecord&) const = default;
};

struct OpenedCueCaseRecord {
    std::int64_t cueCaseID = 0;
    std::int32_t cover = 0;
    std::int32_t rarity = 0;
    ByteCountedList<OpenedSlotRecord> slotList{};

    void layout(auto& wire) { wire(cueCaseID, cover, rarity, slotList); }
    bool operator==(const OpenedCueCaseRecord&) const = default;
};

/// A slot sent as `lockedCueCardsSlot` is read as `cueCardsSlot` with its `lockedDrop`.
struct PeekedSlotRecord {
    std::uint8_t type = 0;
    std::uint8_t slotNumber = 0;
    std::int32_t amount = 0;
    std::int64_t lockedDrop = 0;
    std::uint8_t cardRarity = 0;
    bool limitedEdition = false; ///< Not sent.

    // Traced for type 4: type, slotNumber and amount pass, then lockedDrop, then type becomes 3,
    // and so the second test also passes cardRarity. A slot that arrives as 3 skips lockedDrop and
    // goes straight to cardRarity. The tests must stay in this order, or a locked slot would lose
    // its cardRarity. The rewrite changes the record itself, so running layout() on it again takes
    // the path for type 3, without lockedDrop.
    void layout(auto& wire) {
        wire(type, slotNumber, amount);
        if (type == lockedCueCardsSlot) {
            wire(lockedDrop);
            type = cueCardsSlot;
        }
        if (type == cueCardsSlot)
            wire(cardRarity);
    }
    // Includes limitedEdition although layout() leaves it out, so a record with that flag set
    // differs from a copy rebuilt from the transferred fields.
    bool operator==(const PeekedSlotRecord&) const = default;
};

struct PeekedCueCaseRecord {
    std::int64_t cueCaseID = 0;
    std::int32_t cover = 0;
    std::int32_t rarity = 0;
    ByteCountedList<PeekedSlotRecord> slotList{};

    void layout(auto& wire) { wire(cueCaseID, cover, rarity, slotList); }
    bool operator==(const PeekedCueCaseRecord&) const = default;
};

struct FreeCueCaseRecord {
    std::int64_t cueCaseID = 0;
    std::int64_t timeTillNextFreeCueCase = 0;
    std::string note{};

    // The note is an optional tail. Keep this record last in its message, because anything placed
    // after it could be taken for the note.
    void layout(auto& wire) {
        wire(cueCaseID, timeTillNextFreeCueCase);
        if (wire.hasMore())
            wire(note);
    }
    bool operator==(const FreeCueCaseRecord&) const = default;
};

struct LootBoxRecord {
    std::int64_t itemID = 0;
    std::int32_t amount = 0;

    void layout(auto& wire) { wire(itemID, amount); }
    bool operator==(const LootBoxRecord&) const = default;
};

} // namespace quorvel
