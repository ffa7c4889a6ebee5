#pragma once

#include "base/Log.h"

namespace tindral {

/// Collects what is logged while it lives.
struct LogCapture : Tracked {
    LogCapture() {
        Log::written.add(this, [this](LogLevel, const std::string& line) { lines.push_back(line); });
    }

    std::vector<std::string> take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

} // namespace tindral
