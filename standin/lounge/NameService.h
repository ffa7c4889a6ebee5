// Display names: whether one is free, and changing to it, the first time free and for gems after that.
#pragma once

#include "standin/lounge/Router.h"
#include "standin/lounge/World.h"

namespace standin {

class NameService {
public:
    NameService(World& world, Router& router);

    /// Gems for every change after the first.
    static constexpr int changeCost = 400;

private:
    void answerAvailability(const Request& request, const std::string& name);
    void changeName(const Request& request, const std::string& name);
    bool isTaken(const std::string& name) const;

    World& m_world;
};

} // namespace standin
