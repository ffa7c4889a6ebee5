#pragma once

#include "base/Tracked.h"
#include "game/model/cues/Cue.h"

#include <memory>

namespace quorvel {

struct CueLevelUpRecord;

/// A cue as the player owns it: a base cue with a level and the cards collected for it.
class InventoryCue : public Tracked {
public:
    InventoryCue(Cue baseCue, int level, bool limitedEdition);

    const Cue& getCue() const { return m_cCue; }
    std::int64_t getCueID() const { return m_cCue.cueID; }
    CueCategory getRarity() const { return m_cCue.cueCategory; }
    int getFamily() const { return m_cCue.family; }
    /// The server names no cues; the name to show is that of the cue's `CueListImageResource`.
    const std::string& getDisplayName() const { return m_cCue.displayName; }
    bool isLimitedEdition() const { return m_bLimitedEdition; }

    int getLevel() const { return m_nLevel; }
    void setLevel(int level) { m_nLevel = level; }
    int getRank() const { return m_nLevel / levelsPerRank; }
    int getCueCards() const { return m_nCueCards; }
    /// Adds to the count.
    void updateCueCards(int cueCards);

    // The price of the next level.
    int getUpgradeCueGoldPrice() const;
    int getUpgradeCueCardPrice() const;
    int getCueCardsNeeded() const { return getUpgradeCueCardPrice(); }

    float getPower() const { return powerAt(m_nLevel); }
    float getSpin() const { return spinAt(m_nLevel); }
    float getAccuracy() const { return accuracyAt(m_nLevel); }
    float getTime() const { return timeAt(m_nLevel); }
    float getPrecision() const { return precisionAt(m_nLevel); }

    // What the next level adds.
    float getPowerDelta() const { return powerAt(nextLevel()) - getPower(); }
    float getSpinDelta() const { return spinAt(nextLevel()) - getSpin(); }
    float getAccuracyDelta() const { return accuracyAt(nextLevel()) - getAccuracy(); }
    float getTimeDelta() const { return timeAt(nextLevel()) - getTime(); }
    float getPrecisionDelta() const { return precisionAt(nextLevel()) - getPrecision(); }

    /// Asks the server for the next level; a rank-up names the cue to sacrifice.
    void upgradeCue(std::int64_t sacrificeCueID = 0);
    void cueLevelUpOK(const CueLevelUpRecord& reply);
    void cueLevelUpFailed(std::int64_t cueID, std::uint8_t reason);

private:
    static constexpr int levelsPerRank = 10;

    int nextLevel() const;
    float powerAt(int level) const;
    float spinAt(int level) const;
    float accuracyAt(int level) const;
    float timeAt(int level) const;
    float precisionAt(int level) const;
    void stopWaiting();

    Cue m_cCue;
    int m_nLevel;
    bool m_bLimitedEdition;
    int m_nCueCards = 0;
};

using InventoryCuePtr = std::shared_ptr<InventoryCue>;

} // namespace quorvel
