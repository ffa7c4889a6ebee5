#include "game/devtools/MobileLogSender.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "platform/AppPaths.h"
#include "platform/ShareSheet.h"
#include "platform/StoredFile.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>

namespace quorvel {

REGISTER_COMPONENT(MobileLogSender);

namespace {

namespace fs = std::filesystem;
using tindral::LogLevel;

std::string_view typeOf(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "Log";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Fault:
        return "Exception";
    }
    return "Log";
}

} // namespace

std::string MobileLogSender::entryOf(std::int64_t utcMillis, LogLevel level, std::string_view text) {
    const std::time_t seconds = utcMillis / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::string entry = fmt::format("{} [{}] {}\n", stamp, typeOf(level), text);
    // Errors and exceptions are followed by their stack trace, which this engine does not keep, and a line feed.
    if (level == LogLevel::Error || level == LogLevel::Fault)
        entry += '\n';
    return entry;
}

void MobileLogSender::bind(Binder& scene) {
    scene.handler("SendLogFile", &MobileLogSender::SendLogFile);
}

void MobileLogSender::onWake() {
    const auto& folder = tindral::AppPaths::dataFolder();
    if (!folder)
        return;
    if (!features().m_developerKeys) {
        // A file of an earlier developer's run would otherwise stay behind with that run's lines.
        std::error_code ignored;
        fs::remove(*folder / fileName, ignored);
        return;
    }
    const fs::path path = *folder / fileName;
    // Opening a FIFO to write waits for a reader, which may never come.
    if (const std::string odd = tindral::irregularity(path); !odd.empty()) {
        tindral::Log::error(fmt::format("Cannot write {}: {}", path.string(), odd));
        return;
    }
    logFilePath = path;
    // Each run starts the file afresh, readable by the player's account alone.
    std::ofstream{logFilePath, std::ios::trunc}.close();
    std::error_code ignored;
    fs::permissions(logFilePath, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ignored);
    tindral::Log::written.add(this, &MobileLogSender::HandleLog);
}

void MobileLogSender::HandleLog(LogLevel level, const std::string& text) const {
    std::ofstream file(logFilePath, std::ios::app);
    file << entryOf(tindral::Clock::utcMillis(), level, text);
}

void MobileLogSender::SendLogFile() {
    std::error_code ignored;
    if (logFilePath.empty() || !fs::exists(logFilePath, ignored)) {
        tindral::Log::warning("No log file found to send.");
        return;
    }
    tindral::ShareSheet::share({.file = logFilePath,
                                .subject = "Tindral engine log file: " + logFilePath.filename().string(),
                                .body = "The engine log file of this device is attached.",
                                .title = "Send Log File"});
}

} // namespace quorvel
