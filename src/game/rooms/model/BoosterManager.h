// Knows which cues boost the rewards that were current when the room list arrived.
#pragma once

#include "base/Tracked.h"

#include <cstdint>
#include <set>

namespace quorvel {

class BoosterManager : public Tracked {
public:
    static BoosterManager& Instance();
    BoosterManager();

    void UpdateCurrentBoosters();
    bool IsBooster(std::int64_t cueId) const { return m_cBoserCueList.contains(cueId); }

private:
    std::set<std::int64_t> m_cBoserCueList;
};

} // namespace quorvel
