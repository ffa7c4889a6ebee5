#pragma once

namespace quorvel {

/// Turns a cue's level, rarity and base points into its statistics, and those into the figures on the stat bars.
class CueStatTool {
public:
    static constexpr int nMIN_RARITY_LEVEL = 1;
    static constexpr int nMAX_RARITY_LEVEL = 5;
    static constexpr int nMIN_CUE_LEVEL = 1;
    static constexpr int nMAX_CUE_LEVEL = 25;
    static constexpr int nMIN_POINTS = 0;
    static constexpr int nMAX_POINTS = 20;

    static CueStatTool& getCueStatTool();

    /// The ranges come from the server; `startingStats` is the share of a range that a new cue already has.
    void setBaseStats(float minPower, float maxPower, float minSpin, float maxSpin, float minAccuracy,
                      float maxAccuracy, float minTime, float maxTime, float minPrecision, float maxPrecision,
                      float startingStats);

    int getPower(int level, int rarity, int points) const;
    float getSpin(int level, int rarity, int points) const;
    float getAccuracy(int level, int rarity, int points) const;
    float getTime(int level, int rarity, int points) const;
    float getPrecision(int level, int rarity, int points) const;

    float getMinPower() const { return m_power.min; }
    float getMaxPower() const { return m_power.max; }
    float getMinSpin() const { return m_spin.min; }
    float getMaxSpin() const { return m_spin.max; }
    float getMinAccuracy() const { return m_accuracy.min; }
    float getMaxAccuracy() const { return m_accuracy.max; }
    float getMinTime() const { return m_time.min; }
    float getMaxTime() const { return m_time.max; }
    float getMinPrecision() const { return m_precision.min; }
    float getMaxPrecision() const { return m_precision.max; }

    // A statistic on the scale from `low` to `high`, not limited to it. One whose range is a single value shows `low`.
    int convertToVisualPower(float value, int low, int high) const { return m_power.visual(value, low, high); }
    int convertToVisualSpin(float value, int low, int high) const { return m_spin.visual(value, low, high); }
    int convertToVisualAccuracy(float value, int low, int high) const { return m_accuracy.visual(value, low, high); }
    int convertToVisualTime(float value, int low, int high) const { return m_time.visual(value, low, high); }
    int convertToVisualPrecision(float value, int low, int high) const { return m_precision.visual(value, low, high); }
    float convertToGameplayPrecision(float value, int low, int high) const { return m_precision.map(value, low, high); }

    // The same on the scale of the stat bars.
    static constexpr int getMinDisplayValue() { return minDisplay; }
    static constexpr int getMaxDisplayValue() { return maxDisplay; }
    int getVisualPower(int power) const { return m_power.visual(static_cast<float>(power)); }
    int getVisualSpin(float spin) const { return m_spin.visual(spin); }
    int getVisualAccuracy(float accuracy) const { return m_accuracy.visual(accuracy); }
    int getVisualTime(float time) const { return m_time.visual(time); }
    int getVisualPrecision(float precision) const { return m_precision.visual(precision); }

    /// Replaces the ranges with samples and logs the curves of one cue.
    void test();

private:
    static constexpr int minDisplay = 9;
    static constexpr int maxDisplay = 99;

    struct Range {
        float min = 0;
        float max = 0;

        double at(int points, double factor) const;
        float map(float value, int low, int high) const;
        int visual(float value, int low = minDisplay, int high = maxDisplay) const;
    };

    Range m_power;
    Range m_spin;
    Range m_accuracy;
    Range m_time;
    Range m_precision;
    float m_vStartingStats = 0;
};

} // namespace quorvel
