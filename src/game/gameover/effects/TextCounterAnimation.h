#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tindral {
class Text;
}

namespace quorvel {

/// Toward zero, as a 32-bit integer; what does not fit, infinities and NaN included, gives the lowest.
int truncatedToInt(float value);

/// Counts a coin amount up or down in a label, with the coin after the number.
class TextCounterAnimation : public Component {
public:
    /// Replaces a count that runs. `index` names the caller for the log only.
    void StartCompute(const Ref<Text>& text, float startValue, float endValue, float duration,
                      std::string_view displaySuffix, int index = 0);
    bool isCounting() const { return m_scoreIsFilling; }
    /// What the label shows for a value.
    static std::string format(float value);

    std::string Suffix;
    /// Always true: the count has ended.
    Event<bool> ComputeDone;

protected:
    void onUpdate() override;

private:
    Ref<Text> m_text2D;
    bool m_scoreIsFilling = false;
    float m_elapsedTime = 0;
    float m_targetValue = 0;
    float m_startValue = 0;
    float m_duration = 0;
};

} // namespace quorvel
