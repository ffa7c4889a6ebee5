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

std::string describeMemory() {
    const auto [used, free] = mallocMebibytes();
    return fmt::format("{:.1f} MiB resident ({:.1f} anonymous, {:.1f} files), malloc {:.1f} in use and {:.1f} free",
                       statusMebibytes("VmRSS"), statusMebibytes("RssAnon"), statusMebibytes("RssFile"), used, free);
}

} // namespace

DRIVER_COMMAND(Measure, "measure NAME", "record the logic time of each frame from here on, until `report`") {
    FrameRecord& record = FrameRecord::get();
    record = {.name = arguments.text(),
              .previousBeforeFrame = driver.beforeFrame,
              .collectionsBefore = window::collections()};
    driver.beforeFrame = [&record] {
        if (record.previousBeforeFrame)
            record.previousBeforeFrame();
        record.before = doing();
        record.collectionsBeforeFrame = window::collections();
    };
    driver.afterFrame = [&record] { record.add(Application::lastFrameCost()); };
}

DRIVER_COMMAND(Report, "report", "print percentiles of the frames' logic time since `measure`, and stop recording") {
    FrameRecord& record = FrameRecord::get();
    driver.beforeFrame = record.previousBeforeFrame;
    driver.afterFrame = nullptr;
    if (record.processorMillis.empty())
        throw Failure("no frame was measured; give `measure NAME` first");
    fmt::print("{}: {} frames; processor {}; wall {}; {} collections of script garbage; {} frames above 16.7 ms{}{}\n",
               record.name, record.processorMillis.size(), describe(record.processorMillis),
               describe(record.wallMillis), window::collections() - record.collectionsBefore, record.longFrames.size(),
               record.longFrames.empty() ? "" : ", at ", fmt::join(record.longFrames, "; "));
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
