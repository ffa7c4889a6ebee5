/*
 * Works out the profile values that need more than a field read: progress as a fraction, games
 * played across both modes, and a division that for the player's own profile comes from the
 * leagues if they have one.
 */
#include "game/model/player/UserProfile.h"

#include "game/model/leagues/LeagueQueries.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/tools/Saturating.h"

namespace quorvel {

float UserProfile::getProgressionPercentage() const {
    const auto requirement = static_cast<float>(m_nRequirementForNextLevel);
    // With 8 of 115 this gives 8 / 116, and with 115 or more it gives 115 / 116, just short of 1.
    // The + 1 also keeps a requirement of 0 from dividing by zero.
    return std::min(static_cast<float>(m_nTotalGoldSpent), requirement) / (requirement + 1);
}

int UserProfile::getTotalPlayedGames() const {
    return addSaturating(addSaturating(m_nEightBallGamesWon, m_nEightBallGamesLost),
                         addSaturating(m_nNineBallGamesWon, m_nNineBallGamesLost));
}

std::int64_t UserProfile::getDivision() const {
    if (m_nUserProfileID == UserProfileManager::getUserProfileManager().getUserProfileID()) {
        // The query may be unset or may have no answer; both cases fall through to the stored
        // division.
        if (const auto division = LeagueQueries::currentDivision ? LeagueQueries::currentDivision() : std::nullopt)
            return *division;
    }
    return m_nDivisionID;
}

void UserProfile::levelProgression(int level, int goldSpentOnThisLevel, int requirementForNextLevel, int totalGoldSpent,
                                   bool completedFTUE) {
    m_nLevel = level;
    m_nGoldSpentOnThisLevel = goldSpentOnThisLevel;
    m_nRequirementForNextLevel = requirementForNextLevel;
    m_nTotalGoldSpent = totalGoldSpent;
    m_bCompletedFTUE = completedFTUE;
}

} // namespace quorvel
