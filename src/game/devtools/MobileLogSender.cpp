#include "game/devtools/MobileLogSender.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "files/KeptFile.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "platform/AppPaths.h"
#include "platform/ShareSheet.h"

#include <fmt/format.h>

#include <ctime>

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
    const tindral::files::KeptFile file = logFile(*folder / fileName);
    // What is no regular file is never replaced: the player may have put it there.
    if (const std::string odd = tindral::files::irregularity(file.path()); !odd.empty()) {
        file.refuseSave(odd);
        return;
    }
    // Each run starts the file afresh, readable by the player's account alone.
    if (!file.replace(""))
        return;
    logFilePath = file.path();
    tindral::Log::written.add(this, &MobileLogSender::HandleLog);
}

tindral::files::KeptFile MobileLogSender::logFile(const std::filesystem::path& path) {
    return {path, {.bound = MaxFileBytes, .ownerOnly = true}};
}

void MobileLogSender::HandleLog(LogLevel level, const std::string& text) const {
    // Opened again for each line, without blocking, so that a FIFO put in its place meanwhile holds nothing up.
    logFile(logFilePath).append(entryOf(tindral::Clock::utcMillis(), level, text));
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
