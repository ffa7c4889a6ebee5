#include "base/Clock.h"
#include "base/Event.h"
#include "driver/Command.h"
#include "driver/qt/Window.h"
#include "engine/app/Application.h"
#include "engine/scene/World.h"
#include "game/match/GameScript.h"
#include "game/model/signals/Navigation.h"
#include "game/shell/ScreenManager.h"
#include "game/ui/DialogId.h"
#include "game/ui/dialogs/DialogManager.h"

#include <fmt/ranges.h>

#include <malloc.h>

#include <fstream>

namespace drive {

using namespace tindral;

namespace {

/// What the game is doing: its screen, the dialog on top and the state of a match that is running.
std::string doing() {
    std::string what;
    if (const auto screens = quorvel::ScreenManager::GetInstance())
        what = std::string(quorvel::nameOf(screens->GetCurrentScreenName()));
    if (const auto dialogs = quorvel::DialogManager::GetInstance()) {
        const quorvel::DialogId dialog = dialogs->GetCurrentDialogId();
        if (dialog != quorvel::DialogId::None && dialogs->findDialog(dialog))
            what += fmt::format(", {}", quorvel::nameOf(dialog));
    }
    if (const auto match = findComponent<quorvel::GameScript>(); match && match->object()->isActiveInHierarchy())
        what += fmt::format(", {}", quorvel::GameScript::nameOf(match->state()));
    return what.empty() ? "starting" : what;
}

/// A frame as the window shows it: its logic and the drawing of what it changed, which Qt's basic loop does before the
/// next frame's logic. Milliseconds of the main thread's processor time, and of the wall clock.
struct WholeFrame {
    double time = 0;
    Application::FrameCost logic;
    window::DrawCost drawn;

    double total() const { return logic.processorSeconds * 1000 + drawn.processor.total(); }
    double wall() const { return logic.wallSeconds * 1000 + drawn.wall.total(); }

    std::string describe() const {
        const window::DrawCost::Parts& parts = drawn.processor;
        return fmt::format("{:.2f} s {:.1f} ms (logic {:.1f}, before synchronising {:.1f}, synchronising {:.1f}, "
                           "rendering {:.1f}, swapping {:.1f}; wall {:.1f}{})",
                           time, total(), logic.processorSeconds * 1000, parts.beforeSync, parts.sync, parts.render,
                           parts.swap, wall(), drawn.draws == 1 ? "" : fmt::format(", drawn {} times", drawn.draws));
    }
};

/// The logic time of every frame since `measure NAME`, until `report`.
struct FrameRecord {
    std::string name;
    std::vector<double> processorMillis;
    std::vector<double> wallMillis;
    /// The frames that took longer than a frame at 60 per second: "game seconds (milliseconds, and whether the script
    /// engine collected in it): what the game was
    /// doing before it, and after it where that changed".
    std::vector<std::string> longFrames;
    std::string before;
    /// What the driver did before each frame until `measure`.
    std::function<void()> previousBeforeFrame;
    /// The script engine's collections before the first frame, and before the frame that is running.
    int collectionsBefore = 0;
    int collectionsBeforeFrame = 0;
    /// Each frame whole, once the step after it has drawn it, and the last frame, whose drawing comes with the next.
    std::vector<WholeFrame> wholeFrames;
    std::optional<WholeFrame> undrawn;

    static FrameRecord& get() {
        static FrameRecord record;
        return record;
    }

    void add(const Application::FrameCost& cost) {
        processorMillis.push_back(cost.processorSeconds * 1000);
        wallMillis.push_back(cost.wallSeconds * 1000);
        if (processorMillis.back() > Clock::frameSeconds * 1000) {
            const std::string after = doing();
            const bool collected = window::collections() != collectionsBeforeFrame;
            longFrames.push_back(fmt::format("{:.2f} s ({:.0f} ms{}): {}{}{}", Clock::time(), processorMillis.back(),
                                             collected ? ", collecting" : "", before, after == before ? "" : " -> ",
                                             after == before ? "" : after));
        }
        // A frame that changed nothing on screen is drawn by no draw, and is its logic alone. A draw before the first
        // frame, such as the window's first when it is shown, shows logic that was not measured.
        const window::DrawCost drawn = window::takeDrawCost();
        if (undrawn || drawn.draws > 0) {
            WholeFrame frame = undrawn.value_or(WholeFrame{.time = Clock::time()});
            frame.drawn = drawn;
            wholeFrames.push_back(frame);
        }
        undrawn = WholeFrame{.time = Clock::time(), .logic = cost};
    }
};

/// The value below which `percent` of the sorted values lie.
double percentile(const std::vector<double>& sorted, int percent) {
    return sorted.at((sorted.size() - 1) * static_cast<std::size_t>(percent) / 100);
}

std::string describe(std::vector<double> millis) {
    std::ranges::sort(millis);
    return fmt::format("median {:.3f}, p99 {:.3f}, max {:.3f} ms", percentile(millis, 50), percentile(millis, 99),
                       millis.back());
}

/// A field of what the kernel says of the process's memory now, in MiB.
double statusMebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(line.find_first_not_of(" \t", field.size() + 1))) / 1024;
    }
    return 0;
}

/// What the C library's allocator hands out, and what it holds free, in MiB.
std::pair<double, double> mallocMebibytes() {
    const struct mallinfo2 info = mallinfo2();
    return {static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20),
            static_cast<double>(info.fordblks) / (1 << 20)};
}

/// The frames as drawn: percentiles of the whole, each above 16.7 ms, and the longest with the three on either side.
std::string describeDrawn(const std::vector<WholeFrame>& frames) {
    std::vector<double> totals;
    std::vector<double> walls;
    std::vector<std::string> longFrames;
    for (const WholeFrame& frame : frames) {
        totals.push_back(frame.total());
        walls.push_back(frame.wall());
        if (frame.total() > Clock::frameSeconds * 1000)
            longFrames.push_back(frame.describe());
    }
    const auto longest = std::ranges::max_element(frames, {}, &WholeFrame::total);
    const auto index = static_cast<std::size_t>(longest - frames.begin());
    const auto around = [&](std::size_t from, std::size_t to) {
        std::vector<std::string> millis;
        for (std::size_t at = from; at < std::min(to, frames.size()); ++at)
            millis.push_back(fmt::format("{:.1f}", frames[at].total()));
        return millis.empty() ? std::string("none") : fmt::format("{} ms", fmt::join(millis, ", "));
    };
    return fmt::format("{} frames; processor {}; wall {}; {} frames above 16.7 ms{}{}; longest {}; the three before "
                       "it {}, the three after it {}",
                       frames.size(), describe(totals), describe(walls), longFrames.size(),
                       longFrames.empty() ? "" : ", at ", fmt::join(longFrames, "; "), longest->describe(),
                       around(index < 3 ? 0 : index - 3, index), around(index + 1, index + 4));
}

std::string describeMemory() {
    const auto [used, free] = mallocMebibytes();
    return fmt::format("{:.1f} MiB resident ({:.1f} anonymous, {:.1f} files), malloc {:.1f} in use and {:.1f} free",
                       statusMebibytes("VmRSS"), statusMebibytes("RssAnon"), statusMebibytes("RssFile"), used, free);
}

} // namespace

DRIVER_COMMAND(Measure, "measure NAME",
               "record the logic time of each frame from here on, until `report`; in a drawn window each frame whole") {
    FrameRecord& record = FrameRecord::get();
    record = {.name = arguments.text(),
              .previousBeforeFrame = driver.beforeFrame,
              .collectionsBefore = window::collections()};
    window::timeDrawing(true);
    driver.beforeFrame = [&record] {
        if (record.previousBeforeFrame)
            record.previousBeforeFrame();
        record.before = doing();
        record.collectionsBeforeFrame = window::collections();
    };
    driver.afterFrame = [&record] { record.add(Application::lastFrameCost()); };
}

DRIVER_COMMAND(Report, "report",
               "print percentiles of the frames' logic time since `measure` (and of the whole frames, where they were "
               "drawn), and stop recording") {
    FrameRecord& record = FrameRecord::get();
    driver.beforeFrame = record.previousBeforeFrame;
    driver.afterFrame = nullptr;
    window::timeDrawing(false);
    if (record.processorMillis.empty())
        throw Failure("no frame was measured; give `measure NAME` first");
    fmt::print("{}: {} frames; processor {}; wall {}; {} collections of script garbage; {} frames above 16.7 ms{}{}\n",
               record.name, record.processorMillis.size(), describe(record.processorMillis),
               describe(record.wallMillis), window::collections() - record.collectionsBefore, record.longFrames.size(),
               record.longFrames.empty() ? "" : ", at ", fmt::join(record.longFrames, "; "));
    if (std::ranges::any_of(record.wholeFrames, [](const WholeFrame& frame) { return frame.drawn.draws > 0; }))
        fmt::print("{} as drawn: {}\n", record.name, describeDrawn(record.wholeFrames));
    record = {};
}

DRIVER_COMMAND(Census, "census [NAME]", "print the live scene objects, subscriptions, QML items and resident memory") {
    const std::string name = arguments.empty() ? "census" : arguments.text();
    fmt::print("{}: {} scene objects, {} subscriptions, {} items, {}", name, World::get().objectCount(),
               detail::EventCore::totalSubscriptions(), window::itemCount(), describeMemory());
    // What is left once the script engine has collected its garbage and the allocator has given back what it can.
    window::collectGarbage();
    malloc_trim(0);
    fmt::print("; after collecting {}\n", describeMemory());
}

} // namespace drive
