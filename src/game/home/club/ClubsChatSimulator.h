#pragma once

#include "base/Event.h"
#include "base/Random.h"
#include "base/Task.h"
#include "game/model/records/vOClubChatData.h"

#include <map>

namespace quorvel {

enum class ClubChatRole { Owner, Admin, Member };

/// In the player's language.
std::string nameOf(ClubChatRole role);

/// Makes up the messages of the other members, and the club's notices, at a fixed interval.
class ClubsChatSimulator : public Tracked {
public:
    ClubsChatSimulator();

    /// The first message comes one interval later.
    void StartSimulator();
    void StopSimulator() { m_loop.cancel(); }
    void SimulateOnce() { OnChatGenerated(GenerateOne()); }

    float IntervalSeconds() const { return intervalSeconds; }
    /// Counts from the next start.
    void SetIntervalSeconds(float seconds);

    Event<vOClubChatData> OnChatGenerated;

private:
    vOClubChatData GenerateOne();
    ClubChatRole GetRoleForUser(std::int64_t userId);

    float intervalSeconds = 5;
    /// Its own dice, so that the chatter never shifts the game's seeded sequence.
    Random rng;
    std::map<std::int64_t, ClubChatRole> roles;
    Task m_loop;
};

} // namespace quorvel
