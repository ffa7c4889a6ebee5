// Profiles, the avatar, the arcade's high score and buying gold with gems.
#pragma once

#include "standin/lounge/Router.h"
#include "standin/lounge/World.h"

namespace standin {

class PlayerService {
public:
    PlayerService(World& world, Router& router);

private:
    void sendProfile(const Request& request, Id player);
    void setAvatar(const Request& request, Id avatar);
    void completeTutorial(const Request& request);
    void registerArcadeScore(const Request& request, std::int64_t score);
    void sendArcadeBest(const Request& request);
    void buyGold(const Request& request, int gold, int quotedGems);
    void sendTime(const Request& request);

    World& m_world;
};

} // namespace standin
