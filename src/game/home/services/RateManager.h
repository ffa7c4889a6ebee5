#pragma once

#include "base/Task.h"

#include <map>

namespace quorvel {

/// Decides after a win whether to ask for a store review: not right after a change of division, and not twice.
class RateManager : public Tracked {
public:
    static RateManager& Instance();

    /// To be called once the player's division is known; only the first call counts.
    void Initialize();
    Task ShowRateUs();

private:
    void OnSuccessRate() { markTrackedDivisions(true); }
    void OnFailRate() { markTrackedDivisions(false); }
    void GenerateDefaultData() { markTrackedDivisions(false); }
    void markTrackedDivisions(bool asked);
    void load();
    void Save() const;

    /// Whether the player has been asked, by division.
    std::map<int, bool> m_rateUsConditions;
    int m_currentDivisionId = -1;
    bool m_isInitialized = false;
};

} // namespace quorvel
