#pragma once

#include "base/Task.h"

#include <map>
#include <string_view>

namespace quorvel {

/// Decides after a win whether to ask for a store review: not right after a change of division, and not twice.
class RateManager : public Tracked {
public:
    static RateManager& Instance();

    /// To be called once the player's division is known; only the first call counts.
    void Initialize();
    Task ShowRateUs();

    /// Whether the player has been asked, by division, as the preferences keep it; an entry that is not a division's
    /// number and a number is passed over, and a text that is no table holds none.
    static std::map<int, bool> readTable(std::string_view text);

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
