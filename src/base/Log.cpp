/*
 * Prints a message to stderr if its level is high enough, and raises `written` for it either way.
 */
#include "base/Log.h"

#include <fmt/core.h>

namespace tindral {

namespace {
LogLevel consoleLevel = LogLevel::Warning;
}

void Log::write(LogLevel level, std::string_view message) {
    // Indexed by the level's number, so the order must match `LogLevel`.
    constexpr std::array names{"info", "warning", "error", "FAULT"};
    if (level >= consoleLevel)
        std::fputs(fmt::format("{}: {}\n", names.at(static_cast<std::size_t>(level)), message).c_str(), stderr);
    written(level, std::string(message));
}

void Log::setConsoleLevel(LogLevel level) {
    consoleLevel = level;
}

} // namespace tindral
