#pragma once

namespace quorvel {

/// Where a room's cue case stands, and where one more match would take it. Shares run from 0 to 1.
struct RewardProgress {
    int progression = 0;
    int requirement = 0;
    /// What a match at the chosen wager adds, and by what the cue multiplies that (0 without a boost).
    int fromWager = 0;
    float boostFactor = 0;

    /// Rounded down, but never 0 once there is any progress.
    int percent() const;
    float nextShare() const { return shareAfter(fromWager); }
    float boostedShare() const { return shareAfter(boostedGain()); }

    bool isFull() const { return progression >= requirement; }
    bool nextMatchFills() const { return progression > 0 && isReachedWith(fromWager); }
    bool nextMatchFillsWithBoost() const { return isReachedWith(fromWager) || isReachedWith(boostedGain()); }

private:
    double boostedGain() const { return boostFactor * static_cast<float>(fromWager); }
    double shareOf(double gain) const { return requirement > 0 ? (progression + gain) / requirement : 0; }
    float shareAfter(double gain) const;
    bool isReachedWith(double gain) const { return shareOf(gain) >= 1; }
};

} // namespace quorvel
