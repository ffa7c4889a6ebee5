#include "platform/analytics/AnalyticsService.h"

#include "base/Clock.h"
#include "base/DateText.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "files/KeptFile.h"
#include "platform/AppPaths.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace tindral {
namespace {

std::string lineOf(const AnalyticsEvent& event) {
    Json parameters = Json::object();
    for (const AnalyticsParameter& parameter : event.parameters)
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    const Json line{{"time", dateText::utc(Clock::utcMillis())}, {"event", event.name}, {"parameters", parameters}};
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// A full file is moved to the older file's place, so that the file never grows past its bound; each reason why
/// events cannot be written is said once, until one is written again.
void append(const std::filesystem::path& folder, const std::string& line) {
    const files::KeptFile file(folder / AnalyticsService::fileName,
                               {.bound = AnalyticsService::maxFileBytes, .ownerOnly = true});
    const std::filesystem::path older = folder / AnalyticsService::olderFileName;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file.path(), error);
    if (!error && size + line.size() > AnalyticsService::maxFileBytes) {
        if (std::string odd = files::irregularity(older); !odd.empty())
            return file.refuseSave(
                fmt::format("it is full, and {} cannot take its place: {}", AnalyticsService::olderFileName, odd));
        std::filesystem::rename(file.path(), older, error);
        if (error)
            return file.refuseSave(error.message());
    }
    file.append(line);
}

} // namespace

void AnalyticsService::checkReadiness(std::function<void(bool)> answer) {
    Scheduler::post([answer = std::move(answer)] { answer(true); });
}

void AnalyticsService::logEvent(const AnalyticsEvent& event) {
    if (const auto& folder = AppPaths::dataFolder())
        append(*folder, lineOf(event));
    EventLogged(event);
}

} // namespace tindral
