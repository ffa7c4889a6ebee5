#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pool::logic {

/// One ball of a quest: where it starts and what it may touch.
struct QuestBallData {
    // The range in which a ball can be placed; the record does not enforce it.
    static constexpr float vMIN_X = -113;
    static constexpr float vMAX_X = 113;
    static constexpr float vMIN_Y = -55;
    static constexpr float vMAX_Y = 54.5F;

    bool m_bBallBallContactAllowed = false;
    bool m_bCushionContactAllowed = false;
    bool m_bPocketContactAllowed = false;
    bool m_bIsCueBall = false;
    bool m_bIsGoalBall = false;
    int m_nTexture = 0;
    float m_vXPos = 0;
    float m_vYPos = 0;
};

/// A single-shot challenge: bring the goal ball to rest in a circle, with at least so many contacts on the way.
struct QuestData {
    int m_nQuestID = 0;
    int m_nTableID = 0;
    std::int64_t m_nCueID = 0;
    std::string m_cLocalizationID;
    std::string m_cImageURL;
    float m_vGoalX = 0;
    float m_vGoalY = 0;
    float m_vGoalRadius = 0;
    int m_nGoalAreas = 0; ///< The number of rings in the goal circle.
    int m_nGoalScore = 0; ///< For resting exactly on the centre.
    int m_nCushionContactScore = 0;
    int m_nBallPocketScore = 0;
    int m_nBallBallContactScore = 0;
    int m_nMinimumRequiredCushionContacts = 0;
    int m_nMinimumRequiredBallBallContacts = 0;
    int m_nMinimumRequiredPocketedBalls = 0;
    std::vector<QuestBallData> m_acBallData; ///< Entry i is ball i; entry 0 is the cue ball.
};

} // namespace pool::logic
