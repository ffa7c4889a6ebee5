#include "platform/analytics/AnalyticsService.h"

#include "base/Clock.h"
#include "base/DateText.h"
#include "base/Json.h"
#include "base/Scheduler.h"
#include "platform/AppPaths.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tindral {
namespace {

std::string lineOf(const AnalyticsEvent& event) {
    Json parameters = Json::object();
    for (const AnalyticsParameter& parameter : event.parameters)
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    const Json line{{"time", dateText::utc(Clock::utcMillis())}, {"event", event.name}, {"parameters", parameters}};
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void append(const std::filesystem::path& folder, const std::string& line) {
    const std::filesystem::path file = folder / AnalyticsService::fileName;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() > AnalyticsService::maxFileBytes) {
        std::filesystem::rename(file, folder / AnalyticsService::olderFileName, error);
        if (error)
            return;
    }
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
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
