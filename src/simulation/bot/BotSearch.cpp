#include "simulation/bot/BotSearch.h"

#include "simulation/math/FastMath.h"
#include "simulation/rules/Rules_i.h"
#include "simulation/table/Table.h"

namespace pool::logic {

namespace {

/// A copy made with the generator of random values left as it was: the search on the live table makes no such copy.
std::unique_ptr<Table> copyAside(const Table& table) {
    const fixedpoint::RandomSource random = fixedpoint::FastMath::randomSource();
    auto copy = table.cloneTable(Table::Form::Fast);
    fixedpoint::FastMath::useRandomSource(random);
    return copy;
}

} // namespace

BotSearch::BotSearch(const Rules_i& rules, const PoolBotSettings& settings, float random1, float random2, float random3,
                     int playerLevel, bool threaded)
    : m_table(copyAside(rules.getTable())),
      m_rules(rules.cloneRuleset(*m_table, 0, rules.getPlayerInTurn())),
      m_placesBallInHand(!rules.isBreak() && rules.getTable().getBalls().at(0).m_bMovable) {
    TableUpdate position = rules.getTableUpdate();
    m_rules->updateBallsFromServer(position);
    // What not every rule set takes from a position: which balls may be moved, and where to.
    const auto& live = rules.getTable().getBalls();
    for (std::size_t ball = 0; ball < live.size() && ball < m_table->getBalls().size(); ++ball)
        m_table->getBalls()[ball].setMovable(live[ball].getMovable());
    m_table->setRespotBounds(rules.getTable().getRespotBounds());
    if (threaded)
        m_bot.searchOnThread(std::move(position), *m_table, *m_rules, settings, random1, random2, random3, playerLevel);
    else
        m_bot.StartSimulation(position, *m_table, *m_rules, settings, random1, random2, random3, playerLevel, nullptr);
}

BotSearch::~BotSearch() {
    m_bot.stop();
}

bool BotSearch::placeBallInHand(Rules_i& liveRules, CueBallRespottedByBotCallback_i* callback) {
    if (!m_placesBallInHand || m_placedBallInHand)
        return true;
    if (!m_bot.hasPlacedBallInHand())
        return false;
    m_placedBallInHand = true;
    // Only the search's copy is touched on its thread, and the spot is written before the search says so.
    if (m_bot.m_bHasCueballBeenRespotted) {
        Table& table = liveRules.getTable();
        table.respotBall(table.getBalls().at(0), m_bot.m_vCueBallRespotX, m_bot.m_vCueBallRespotY,
                         Table::nRESPOT_RULE_FIND_BEST_FIT);
        if (callback)
            callback->cueBallRepottedByBot();
    }
    return true;
}

const PoolBot& BotSearch::take(Rules_i& liveRules, CueBallRespottedByBotCallback_i* callback) {
    m_bot.wait();
    placeBallInHand(liveRules, callback);
    return m_bot;
}

} // namespace pool::logic
