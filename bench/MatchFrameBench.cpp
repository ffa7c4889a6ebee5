#include "Latencies.h"
#include "base/Clock.h"
#include "game/match/shot/PoolEventParser.h"
#include "game/match/shot/ShotPlayback.h"
#include "game/match/shot/TakeShotParameters.h"
#include "simulation/rules/RulesFactory.h"
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/Table.h"
#include "simulation/table/racks/BallProperties8Ball.h"

namespace {

using namespace pool::logic;

/// One rack of the match: the simulation, its rules and the tally that reads its events.
struct Rack {
    Rack() {
        rules->rackBalls();
        rules->newGame(2);
        parser.newGame(rules.get());
    }

    Table table{std::make_shared<EightByFourTableProperty>(), std::make_shared<BallProperties8Ball>()};
    std::unique_ptr<Rules_i> rules = makeRules(Rules_i::nRULES_EIGHT_BALL, table);
    quorvel::PoolEventParser parser;
    quorvel::ShotPlayback playback;
};

/// The match's work in each frame of a full-power break: the simulation catches up with the frame clock, the tally
/// reads what happened, and the last frame judges the shot. Budget: 2 ms at the 99th percentile.
void breakFrames(benchmark::State& state) {
    tindral::Clock::useSteppedTime(0);
    quorvel::TakeShotParameters breakShot;
    breakShot.setActualValues(static_cast<float>(PoolConstants_i::vCUE_DEFAULT_PROPERTIES_MAX_POWER), 0.004F, 0, 0, 0,
                              0);
    std::optional<Rack> rack;
    bool moving = false;
    int breaks = 0;
    tindral::Latencies latencies;
    for ([[maybe_unused]] auto iteration : state) {
        if (!moving) {
            rack.emplace();
            ++breaks;
            rack->playback.start(rack->table, breakShot);
            rack->parser.takeShot(0);
        }
        tindral::Clock::advance(tindral::Clock::frameSeconds);
        latencies.measure(state, [&] {
            moving = rack->playback.advance(rack->table);
            while (const auto event = rack->table.m_cEventDispatcher.getNextEvent())
                rack->parser.consumeEvent(*event);
            if (!moving) {
                benchmark::DoNotOptimize(rack->rules->wasShotLegal());
                rack->parser.shotDone();
            }
        });
    }
    latencies.report(state);
    state.counters["frames_per_break"] = static_cast<double>(state.iterations()) / breaks;
}

BENCHMARK(breakFrames)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
