#pragma once

#include "game/match/assets/CueCache.h"
#include "game/match/assets/TableCache.h"

namespace quorvel {

/// Fetches an owned cue's picture and its family's table before a match; it is done once it is constructed.
class Preloader {
public:
    explicit Preloader(std::int64_t cueID);

    /// False for a cue that the player does not own; both handles are then null.
    bool succeeded() const { return m_cAddressableTable != nullptr; }

    std::int64_t getCueID() const { return m_nCueID; }
    int getFamily() const { return m_nFamily; }
    const AddressableCuePtr& getAddressableCue() const { return m_cAddressableCue; }
    const AddressableTablePtr& getAddressableTable() const { return m_cAddressableTable; }

private:
    std::int64_t m_nCueID;
    int m_nFamily = 0;
    AddressableCuePtr m_cAddressableCue;
    AddressableTablePtr m_cAddressableTable;
};

} // namespace quorvel
