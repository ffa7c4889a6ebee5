/*
 * Interpolates linearly between two amounts and writes the formatted value to a label in each
 * update while a count runs. StartCompute resets the clock and stores the range; onUpdate ends the
 * count and raises ComputeDone.
 */
#include "game/gameover/effects/TextCounterAnimation.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/tools/QuorvelTools.h"

#include <algorithm>
#include <limits>

namespace quorvel {

REGISTER_COMPONENT(TextCounterAnimation);

int truncatedToInt(float value) {
    constexpr float limit = 2147483648.0F;
    // Written as a negated range check because comparisons with NaN are false, so NaN takes this
    // branch too.
    if (!(value > -limit && value < limit))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string TextCounterAnimation::format(float value) {
    const auto amount = truncatedToInt(value);
    // A count from 0 shows an empty label until the value reaches 1, since 0.9 truncates to 0.
    return amount <= 0 ? std::string() : QuorvelTools::FormatNumberWithSuffix(amount) + " <sprite name=smallCoin>";
}

void TextCounterAnimation::StartCompute(const Ref<Text>& text, float startValue, float endValue, float duration,
                                        std::string_view displaySuffix, int /*index*/) {
    m_text2D = text;
    Suffix = std::string(displaySuffix);
    m_startValue = startValue;
    m_targetValue = endValue;
    m_duration = duration;
    m_elapsedTime = 0;
    m_scoreIsFilling = true;
}

void TextCounterAnimation::onUpdate() {
    if (!m_scoreIsFilling)
        return;
    m_elapsedTime += Clock::deltaTime();
    const float share = m_duration > 0 ? std::clamp(m_elapsedTime / m_duration, 0.0F, 1.0F) : 1.0F;
    if (m_text2D)
        m_text2D->setText(format(m_startValue + (m_targetValue - m_startValue) * share));
    if (m_elapsedTime >= m_duration) {
        // Cleared first, so a ComputeDone handler can start the next count.
        m_scoreIsFilling = false;
        ComputeDone(true);
    }
}

} // namespace quorvel
