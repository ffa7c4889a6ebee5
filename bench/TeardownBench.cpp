#include "Latencies.h"
#include "base/Clock.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

/// A dialog's worth of scene objects: 24 cards of 12 objects each, some 300 in all, each card a face, a title and a
/// column of rows that follow its size through bindings, as a closed shop or collection does.
std::string dialog() {
    std::string cards;
    for (int card = 0; card < 24; ++card) {
        cards += fmt::format(R"( Node {{ x: {} * 150; width: 140; height: 400
            Rectangle {{ anchors.fill: parent; color: "#223344"; radius: 8 }}
            Node {{ width: parent.width; height: 40; Text {{ anchors.fill: parent; text: "Card {}" }} }})",
                             card % 12, card);
        for (int row = 0; row < 10; ++row)
            cards += fmt::format(
                R"( Node {{ y: 50 + {0} * 34; width: parent.width - 10; height: 30
                    Rectangle {{ anchors.fill: parent; color: "#334455" }}
                    Text {{ anchors.centerIn: parent; text: "Row {0}" }} }})",
                row);
        cards += " }";
    }
    return "Node { anchors.fill: parent; Node { objectName: \"Dialog\"; anchors.fill: parent;" + cards + " } }";
}

/// The frames that free a closed dialog, from the one that destroys it to the one that deletes the last of its items,
/// drawing left out: each is a sample. The first stops the tree and frees a frame's share of it; `first_*` counts only
/// those.
void dialogTeardownFrames(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    tindral::Clock::useSteppedTime(0);
    tindral::Screen::resize(1920, 1080);
    const tindral::Template screen = tindral::Template::fromText("TeardownBench", dialog());
    tindral::Latencies latencies;
    std::vector<double> firstMilliseconds;
    std::optional<tindral::Ref<tindral::SceneObject>> shown;
    std::size_t before = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const bool starts = !shown;
        if (starts) {
            before = tindral::World::get().objectCount();
            shown = screen.instantiate();
            tindral::Application::stepFrames(2);
            (*shown)->findChild("Dialog")->destroy();
        }
        latencies.measure(state, [] { tindral::Application::step(); });
        if (starts)
            firstMilliseconds.push_back(tindral::Application::lastFrameCost().processorSeconds * 1000);
        if (tindral::World::get().objectCount() == before + 1) {
            (*shown)->destroy();
            tindral::Application::step();
            shown.reset();
        }
    }
    latencies.report(state);
    std::ranges::sort(firstMilliseconds);
    state.counters["first_median_ms"] = firstMilliseconds.at(firstMilliseconds.size() / 2);
    state.counters["first_max_ms"] = firstMilliseconds.back();
}

BENCHMARK(dialogTeardownFrames)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
