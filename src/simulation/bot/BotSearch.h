#pragma once

#include "simulation/bot/PoolBot.h"
#include "simulation/math/Point2D.h"

#include <memory>

namespace pool::logic {

/// One search of the computer opponent on a thread of its own, over a copy of the game taken when it begins, so that
/// no frame waits for it. The live table is touched only by `take`, on the owner's thread, and then exactly as a
/// search on the caller's thread would have touched it.
class BotSearch {
public:
    /// Copies the table and the rule set and starts. The arguments are those of `PoolBot::StartSimulation`, which
    /// takes `rules.getTableUpdate()` as the position. With `threaded` false the whole search runs in here.
    BotSearch(const Rules_i& rules, const PoolBotSettings& settings, float random1, float random2, float random3,
              int playerLevel, bool threaded = true);
    /// Abandons a search that is still running.
    ~BotSearch();
    BotSearch(const BotSearch&) = delete;
    BotSearch& operator=(const BotSearch&) = delete;

    bool isDone() const { return m_bot.isSimulationDone(); }
    /// Places a ball in hand on the live table where the search placed it on its copy (and then calls the callback)
    /// as soon as the search has chosen the spot, which it does before it looks for the shot. True once that is
    /// settled: placed now or earlier, or nothing to place.
    bool placeBallInHand(Rules_i& liveRules, CueBallRespottedByBotCallback_i* callback = nullptr);
    /// Waits for the search if it is still running, places a ball in hand that is not placed yet, as
    /// `placeBallInHand` does, and gives the search's results. Once only.
    const PoolBot& take(Rules_i& liveRules, CueBallRespottedByBotCallback_i* callback = nullptr);

private:
    std::unique_ptr<Table> m_table;
    std::unique_ptr<Rules_i> m_rules;
    /// What the search would do with a ball in hand: place it on the table before it searches.
    bool m_placesBallInHand;
    bool m_placedBallInHand = false;
    PoolBot m_bot;
};

} // namespace pool::logic
