#pragma once

#include "platform/LaunchOptions.h"

#include <vector>

namespace drive {

struct WindowSize {
    int width = 1280;
    int height = 720;

    /// Reads "WxH". Throws `UsageError`.
    static WindowSize parse(std::string_view text);
};

/// What the command line and a journey's header ask of a run.
struct Options {
    /// A file, or "-" for standard input.
    std::string script;
    /// The gallery page that takes the place of the game's start.
    std::string page;
    /// The one row of a journey's table to play; empty for all of them.
    std::string row;
    std::optional<std::filesystem::path> gallery;
    std::string only = "*";
    int shard = 1;
    int shardCount = 1;

    tindral::LaunchOptions launch;
    WindowSize size;
    std::uint32_t seed = 1;
    int framesPerSecond = 60;
    std::string account = "regular";
    std::string language = "English";
    std::int64_t startUtcMillis = 1'798'804'800'000; // Noon on Friday, 1 January 2027.

    bool pictures = true;
    bool verbose = false;
    bool help = false;
    /// Above 1 for a client that follows another driver.
    int clientNumber = 1;

    /// Later arguments override what was read before. Throws `UsageError`.
    void read(std::span<const std::string> arguments);
    static std::string_view usage();
};

} // namespace drive
