// The room list, and each player's way towards the rooms' rewards.
#pragma once

#include "standin/lounge/CueService.h"

namespace standin {

class RoomService {
public:
    RoomService(World& world, Router& router, CueService& cues);

    void sendRooms(Account& account);
    /// Gives the reward once it is reached. Nothing is added while the player waits for the next one.
    void addProgress(Account& account, const Room& room, int points);

private:
    void unlockNextReward(const Request& request, Id roomId);
    void sendProgress(Account& account, const Room& room);

    World& m_world;
    CueService& m_cues;
};

} // namespace standin
