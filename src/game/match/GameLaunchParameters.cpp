/*
 * Reads the game id from the configuration that m_nHead2HeadConfigID selects, with
 * nRULES_EIGHT_BALL when the lookup gives null.
 */
#include "game/match/GameLaunchParameters.h"

#include "game/model/config/Head2HeadConfiguration.h"
#include "simulation/rules/Rules_i.h"

namespace quorvel {

std::int64_t GameLaunchParameters::getGameID() const {
    const auto* configuration = Head2HeadConfiguration::getHead2HeadConfiguration(m_nHead2HeadConfigID);
    return configuration ? configuration->getGameID() : pool::logic::Rules_i::nRULES_EIGHT_BALL;
}

} // namespace quorvel
