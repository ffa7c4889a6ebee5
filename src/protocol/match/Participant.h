// One player of a match.
#pragma once

#include "protocol/encoding/TypeTag.h"

#include <cstdint>
#include <string>

namespace quorvel {

// Holds both what the wire carries about a player and trophy counts that it does not. The counts
// change only through the constructor and the setters.
class Participant {
public:
    Participant() = default;
    Participant(std::int64_t a_nUserID, std::string a_cName, int a_nLevel, int a_nProgression, bool a_bPresent,
                std::int16_t a_nPlatformID, std::string a_cExternalID, int a_nTotalTrophies,
                std::int64_t a_nStartingCueID, int a_nStartingCueLevel);

    std::int64_t getUserID() const { return m_nUserID; }
    const std::string& getName() const { return m_cName; }
    int getLevel() const { return m_nLevel; }
    int getProgression() const { return m_nProgression; }
    bool getPresent() const { return m_bPresent; }
    std::int16_t getPlatformID() const { return m_nPlatformID; }
    const std::string& getExternalID() const { return m_cExternalID; }
    int getTotalTrophies() const { return m_nTotalTrophies; }
    // Returns the value last stored by setPreGameTrophies or backupPreGameTrophies, or 0 if
    // neither has run.
    int getPreGameProphies() const { return m_nPreGameTotalTrophies; }
    std::int64_t getStartingCueID() const { return m_nStartingCueID; }
    int getStartingCueLevel() const { return m_nStartingCueLevel; }

    void setLevelAndProgression(int level, int progression);
    void setTotalTrophies(int trophies) { m_nTotalTrophies = trophies; }
    void setPreGameTrophies(int trophies) { m_nPreGameTotalTrophies = trophies; }
    // Call this before setTotalTrophies applies a new total. With a total of 120, backing up and
    // then setting 130 leaves 120 as the pre-game value; in the reverse order both would be 130.
    void backupPreGameTrophies() { m_nPreGameTotalTrophies = m_nTotalTrophies; }
    void setStartingCueID(std::int64_t cueID) { m_nStartingCueID = cueID; }
    void setStartingCueLevel(int level) { m_nStartingCueLevel = level; }

    /// Leaves out the external id, which can be a credential.
    std::string toDebugString() const;

    // Neither trophy count is laid out, so reading into an existing participant leaves its counts
    // as they were. The optional level must stay last, because its presence is judged from the
    // type that follows the cue id.
    void layout(auto& wire) {
        wire(m_nUserID, m_cName, m_nLevel, m_nProgression, m_bPresent, m_nPlatformID, m_cExternalID, m_nStartingCueID);
        // The next participant starts with a long, so an int can only be the cue's level.
        if (wire.nextIs(network::util::nARG_TYPE_INT))
            wire(m_nStartingCueLevel);
    }
    // Includes both trophy counts, so a participant read from the wire can differ from the one
    // sent.
    bool operator==(const Participant&) const = default;

private:
    std::int64_t m_nUserID = 0; ///< -1 for the computer opponent.
    std::string m_cName;
    std::int32_t m_nLevel = 0;
    std::int32_t m_nTotalTrophies = 0;
    std::int32_t m_nProgression = 0;
    bool m_bPresent = false;
    std::int16_t m_nPlatformID = 0;
    std::string m_cExternalID;
    std::int32_t m_nPreGameTotalTrophies = 0;
    std::int64_t m_nStartingCueID = 0;
    // Stays at 1 in a fresh participant when the sender leaves the level out.
    std::int32_t m_nStartingCueLevel = 1;
};

} // namespace quorvel
