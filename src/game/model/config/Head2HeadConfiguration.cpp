/*
 * Holds the built-in match configurations and finds one by its id. The row helper fills in the
 * values that all rows share, so the table lists only what differs: id, game, time limit, entry
 * fee and prize. The table is built at compile time and does not change, and the lookup hands out
 * pointers into it.
 */
#include "game/model/config/Head2HeadConfiguration.h"

#include "base/Log.h"

#include <algorithm>
#include <chrono>

namespace quorvel {

namespace {

using namespace std::chrono_literals;
using Config = Head2HeadConfiguration;

constexpr auto nineBall = GameIDs::nGAME_ID_9_BALL;
constexpr auto eightBall = GameIDs::nGAME_ID_8_BALL;
constexpr auto snooker = GameIDs::nGAME_ID_SNOOKER;

// The timer accepts minutes and converts them to milliseconds: 5min is stored as 300000 and 20min
// as 1200000. The values below go in by position, so they must follow the order of the struct's
// fields.
constexpr Config row(int id, std::int64_t game, std::chrono::milliseconds timer, int entryFee, int prize) {
    return {id,       game, timer.count(), CurrencyType::Chips,
            entryFee, 0,    prize,         Config::nNO_LEGENDARY_TOURNAMENT_CONFIG_ID};
}

// The prize is written out, not computed from the fee: paid head-to-head and challenge rows pay
// double, such as 25 and 50, but the 1K tournaments pay 8000 for 1000.
constexpr Config configurations[] = {
    row(Config::n9BALL_HEAD2HEAD_FREE, nineBall, 5min, 0, 0),
    row(Config::n9BALL_HEAD2HEAD_TIER1, nineBall, 5min, 10, 20),
    row(Config::n9BALL_TOURNAMENT_FREE, nineBall, 5min, 0, 0),
    row(Config::n9BALL_TOURNAMENT_1K, nineBall, 5min, 1000, 8000),
    row(Config::n9BALL_CHALLENGE, nineBall, 5min, 0, 0),
    row(Config::n8BALL_HEAD2HEAD_FREE, eightBall, 5min, 0, 0),
    row(Config::n8BALL_HEAD2HEAD_TIER1, eightBall, 5min, 10, 20),
    row(Config::n8BALL_TOURNAMENT_FREE, eightBall, 5min, 0, 0),
    row(Config::n8BALL_TOURNAMENT_1K, eightBall, 5min, 1000, 8000),
    row(Config::n8BALL_HEAD2HEAD_25, eightBall, 20min, 25, 50),
    row(Config::n8BALL_HEAD2HEAD_100, eightBall, 20min, 100, 200),
    row(Config::n8BALL_HEAD2HEAD_500, eightBall, 20min, 500, 1000),
    row(Config::n8BALL_HEAD2HEAD_2500, eightBall, 20min, 2500, 5000),
    row(Config::n8BALL_HEAD2HEAD_10K, eightBall, 20min, 10000, 20000),
    row(Config::n8BALL_HEAD2HEAD_50K, eightBall, 20min, 50000, 100000),
    row(Config::n8BALL_HEAD2HEAD_100K, eightBall, 20min, 100000, 200000),
    row(Config::n8BALL_HEAD2HEAD_250K, eightBall, 20min, 250000, 500000),
    row(Config::n8BALL_HEAD2HEAD_500K, eightBall, 20min, 500000, 1000000),
    row(Config::n8BALL_HEAD2HEAD_1M, eightBall, 20min, 1000000, 2000000),
    row(Config::n8BALL_CHALLENGE, eightBall, 5min, 0, 0),
    row(Config::n8BALL_CHALLENGE_OPTION1, eightBall, 30min, 50, 100),
    row(Config::n8BALL_CHALLENGE_OPTION2, eightBall, 30min, 500, 1000),
    row(Config::n8BALL_CHALLENGE_OPTION3, eightBall, 30min, 1000, 2000),
    row(Config::n8BALL_CHALLENGE_OPTION4, eightBall, 30min, 5000, 10000),
    row(Config::n9BALL_CHALLENGE_OPTION1, nineBall, 30min, 50, 100),
    row(Config::n9BALL_CHALLENGE_OPTION2, nineBall, 30min, 500, 1000),
    row(Config::n9BALL_CHALLENGE_OPTION3, nineBall, 30min, 1000, 2000),
    row(Config::n9BALL_CHALLENGE_OPTION4, nineBall, 30min, 5000, 10000),
    row(Config::nQUEST_FREE, snooker, 5min, 0, 0),
    row(Config::nLIVE_EVENT_8BALL, eightBall, 5min, 0, 0),
};

} // namespace

// The result points into the static table, so it stays valid for the whole run and the caller must
// not delete it. Callers must test for null before reading it.
const Head2HeadConfiguration* Head2HeadConfiguration::getHead2HeadConfiguration(int configID) {
    const auto* found = std::ranges::find(configurations, configID, &Config::m_nConfigID);
    if (found != std::end(configurations))
        return found;
    Log::info("Failed to get Head2HeadConfiguration for ID: " + std::to_string(configID));
    return nullptr;
}

} // namespace quorvel
