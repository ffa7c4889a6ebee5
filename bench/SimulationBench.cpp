/*
 * Times two workloads of the pool simulation: a break played until the balls rest, and a single
 * decision of the computer in a game against itself. Both hand just the measured step to
 * `Latencies`, which sets the iteration's manual time and keeps the sample, so cloning a table or
 * playing on to a wanted position is not counted.
 */
#include "Latencies.h"
#include "replay/SelfPlayGame.h"

namespace {

using namespace pool::seeded;
using tindral::Latencies;

/// A sixteen-ball break to rest. Budget: a median of 0.5 ms in the fast form.
void breakShot(benchmark::State& state, Table::Form form) {
    pool::fixedpoint::FastMath::seedRandom(1);
    const Table empty(std::make_shared<EightByFourTableProperty>(), std::make_shared<BallProperties8Ball>());
    Latencies latencies;
    for ([[maybe_unused]] auto iteration : state) {
        // A fresh clone for each iteration gives the break a table that no earlier shot has
        // touched.
        const auto table = empty.cloneTable(form);
        table->getBallProperties().rackup();
        latencies.measure(state, [&] {
            table->takeShot(960, 0, 0, 0);
            table->runToRest();
        });
    }
    latencies.report(state);
}

/// The decisions of whole games of the computer against itself. Budget: 8 ms at the 99th percentile.
void decision(benchmark::State& state, int ruleSetId, bool onlyBallInHand) {
    std::uint64_t seed = 0;
    std::optional<SelfPlayGame> game;
    Latencies latencies;
    for ([[maybe_unused]] auto iteration : state) {
        // Plays on, untimed, until the position qualifies. The body runs before the loop's step,
        // so a missing or finished game is replaced before it is asked for a decision.
        for (;; game->play(game->decide())) {
            if (!game || game->isOver())
                game.emplace(ruleSetId, seed++);
            if (!onlyBallInHand || game->hasBallInHand())
                break;
        }
        BotShotResult shot;
        latencies.measure(state, [&] { shot = game->decide(); });
        game->play(shot);
    }
    latencies.report(state);
}

void sampled(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(breakShot, fast, Table::Form::Fast)->Apply(sampled);
BENCHMARK_CAPTURE(breakShot, match, Table::Form::Match)->Apply(sampled);
BENCHMARK_CAPTURE(decision, eightBall, Rules_i::nRULES_EIGHT_BALL, false)->Apply(sampled);
BENCHMARK_CAPTURE(decision, eightBallInHand, Rules_i::nRULES_EIGHT_BALL, true)->Apply(sampled);
BENCHMARK_CAPTURE(decision, nineBall, Rules_i::nRULES_NINE_BALL, false)->Apply(sampled);
BENCHMARK_CAPTURE(decision, nineBallInHand, Rules_i::nRULES_NINE_BALL, true)->Apply(sampled);

} // namespace
