#include "platform/analytics/AnalyticsService.h"

#include "base/Clock.h"
#include "base/DateText.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "platform/AppPaths.h"
#include "platform/StoredFile.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tindral {
namespace {

std::string lineOf(const AnalyticsEvent& event) {
    Json parameters = Json::object();
    for (const AnalyticsParameter& parameter : event.parameters)
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    const Json line{{"time", dateText::utc(Clock::utcMillis())}, {"event", event.name}, {"parameters", parameters}};
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// Each reason why events cannot be written is logged once, until one is written again.
void report(std::string failure) {
    static std::string said;
    if (!failure.empty() && failure != said)
        Log::error(fmt::format("Cannot write {}: {}", AnalyticsService::fileName, failure));
    said = std::move(failure);
}

/// Only a regular file is appended to or replaced: a FIFO in its place would block, a device never fill.
std::string append(const std::filesystem::path& folder, const std::string& line) {
    const std::filesystem::path file = folder / AnalyticsService::fileName;
    const std::filesystem::path older = folder / AnalyticsService::olderFileName;
    if (std::string odd = irregularity(file); !odd.empty())
        return odd;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() > AnalyticsService::maxFileBytes) {
        // Else the full file would grow past its bound, or take the place of what is not ours to replace.
        if (std::string odd = irregularity(older); !odd.empty())
            return fmt::format("it is full, and {} cannot take its place: {}", AnalyticsService::olderFileName, odd);
        std::filesystem::rename(file, older, error);
        if (error)
            return error.message();
    }
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (descriptor < 0)
        return std::strerror(errno);
    std::string_view rest = line;
    std::string failure;
    while (!rest.empty() && failure.empty()) {
        const ssize_t written = write(descriptor, rest.data(), rest.size());
        if (written >= 0)
            rest.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            failure = std::strerror(errno);
    }
    close(descriptor);
    return failure;
}

} // namespace

void AnalyticsService::checkReadiness(std::function<void(bool)> answer) {
    Scheduler::post([answer = std::move(answer)] { answer(true); });
}

void AnalyticsService::logEvent(const AnalyticsEvent& event) {
    if (const auto& folder = AppPaths::dataFolder())
        report(append(*folder, lineOf(event)));
    EventLogged(event);
}

} // namespace tindral
