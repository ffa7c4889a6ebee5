#include "Latencies.h"
#include "base/Clock.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/scene/Template.h"
#include "game/match/shot/PoolEventParser.h"
#include "game/match/shot/ShotPlayback.h"
#include "game/match/shot/TakeShotParameters.h"
#include "game/support/PracticeTable.h"

#include <cstdlib>

namespace {

using namespace quorvel;
using pool::logic::PoolConstants_i;

/// A whole frame of the game scene during a full-power break, drawing left out: the simulation catches up with the
/// frame clock, the tally reads its events, the sixteen ball views follow, and the engine runs its frame (input,
/// updates, animations, layout). Budget: 2 ms at the 99th percentile.
void breakFramesOnStage(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    tindral::Clock::useSteppedTime(0);
    tindral::Screen::resize(1920, 1080);
    const PracticeTable practice(
        tindral::Template::fromText("Bench", "Node { anchors.fill: parent; MatchStage {} }").instantiate());
    tindral::Application::stepFrames(120);

    TakeShotParameters breakShot;
    breakShot.setActualValues(static_cast<float>(PoolConstants_i::vCUE_DEFAULT_PROPERTIES_MAX_POWER), 0.004F, 0, 0, 0,
                              0);
    pool::logic::Rules_i& rules = *TableState::Instance().m_cRuleset;
    ShotPlayback playback;
    PoolEventParser parser;
    bool moving = false;
    tindral::Latencies latencies;
    for ([[maybe_unused]] auto iteration : state) {
        if (!moving) {
            rules.rackBalls();
            parser.newGame(&rules);
            playback.start(PracticeTable::table(), breakShot);
            parser.takeShot(0);
        }
        latencies.measure(state, [&] {
            moving = playback.advance(PracticeTable::table());
            while (const auto event = PracticeTable::table().m_cEventDispatcher.getNextEvent())
                parser.consumeEvent(*event);
            practice.view->updateAllVisualPoolBalls();
            tindral::Application::step();
        });
    }
    latencies.report(state);
}

BENCHMARK(breakFramesOnStage)->Iterations(6000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
