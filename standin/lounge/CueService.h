// Cues and their upgrades, and the cases that their cards come in.
#pragma once

#include "standin/lounge/Router.h"
#include "standin/lounge/World.h"

namespace standin {

class CueService {
public:
    CueService(World& world, Router& router);

    /// Once for each login, as the client adds the card counts to what it has.
    void sendCues(const Account& account);
    void sendCases(const Account& account);

    void giveCase(Account& account, Id cueCase, const std::string& cause);
    /// For a cue that the player owns.
    void giveCards(Account& account, Id cue, int amount, const std::string& cause);

private:
    void peekCase(const Request& request, Id id);
    void openCase(const Request& request, Id id);
    void claimFreeCase(const Request& request);
    void levelUp(const Request& request, Id id, Id sacrifice);

    Refusal checkLevelUp(Account& account, Id id, Id sacrifice) const;
    /// Pays once for each level that the player has reached and not been paid for, and announces the last one.
    void rewardLevels(Account& account);
    Id drawCue(const CueCase& cueCase, const CardSlot& slot, const std::vector<Id>& drawn);

    World& m_world;
};

} // namespace standin
