/*
 * Puts the caller's file name, without folder and extension, and its line number before the
 * message and passes the result to the base log.
 */
#include "game/model/tools/QuorvelLogger.h"

#include "game/model/config/StartupFeatureConfiguration.h"

#include <filesystem>

namespace quorvel {

bool QuorvelLogger::IsEnabled() {
    return StartupFeatureConfiguration::Instance().m_allowLogging;
}

void QuorvelLogger::write(LogLevel level, const Place& place, fmt::string_view format, fmt::format_args args) {
    // Checked first, so that a switched-off log formats nothing.
    if (!IsEnabled())
        return;
    const std::string file = std::filesystem::path(place.file_name()).stem().string();
    tindral::Log::write(level, fmt::format("<b>[{}:{}]</b> {}", file, place.line(), fmt::vformat(format, args)));
}

} // namespace quorvel
