/*
 * Builds a match player from its full set of starting values, updates level and progression
 * together, and describes the player as text for debugging.
 */
#include "protocol/match/Participant.h"

#include <fmt/core.h>

#include <utility>

namespace quorvel {

// The total trophies come eighth in the parameters although the member is declared fourth, so
// check the order of the many integer arguments at each call. The pre-game trophies are not a
// parameter and start at 0.
Participant::Participant(std::int64_t a_nUserID, std::string a_cName, int a_nLevel, int a_nProgression, bool a_bPresent,
                         std::int16_t a_nPlatformID, std::string a_cExternalID, int a_nTotalTrophies,
                         std::int64_t a_nStartingCueID, int a_nStartingCueLevel)
    : m_nUserID(a_nUserID),
      m_cName(std::move(a_cName)),
      m_nLevel(a_nLevel),
      m_nTotalTrophies(a_nTotalTrophies),
      m_nProgression(a_nProgression),
      m_bPresent(a_bPresent),
      m_nPlatformID(a_nPlatformID),
      m_cExternalID(std::move(a_cExternalID)),
      m_nStartingCueID(a_nStartingCueID),
      m_nStartingCueLevel(a_nStartingCueLevel) {}

void Participant::setLevelAndProgression(int level, int progression) {
    m_nLevel = level;
    m_nProgression = progression;
}

// The starting cue level is not printed either, so two players differing only in that give the
// same text.
std::string Participant::toDebugString() const {
    return fmt::format("m_nUserID: {}, m_cName: {}, m_nLevel: {}, m_nTotalTrophies: {}, m_nProgression: {}, "
                       "m_bPresent: {}, m_nPlatformID: {}, m_nPreGameTotalTrophies: {}, StartingCueID: {}",
                       m_nUserID, m_cName, m_nLevel, m_nTotalTrophies, m_nProgression, m_bPresent ? "True" : "False",
                       m_nPlatformID, m_nPreGameTotalTrophies, m_nStartingCueID);
}

} // namespace quorvel
