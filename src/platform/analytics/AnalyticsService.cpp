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

#include <mutex>
#include <set>

namespace tindral {
namespace {

std::string lineOf(const AnalyticsEvent& event) {
    Json parameters = Json::object();
    for (const AnalyticsParameter& parameter : event.parameters)
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    const Json line{{"time", dateText::utc(Clock::utcMillis())}, {"event", event.name}, {"parameters", parameters}};
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// A line that a power cut or a hand left cut short is ended first, so that the next event is a line of its own and
/// not lost with it. Only the first line of a run can follow one, as every line written since ended whole or was taken
/// back.
std::string lineAfterWhatIsThere(const std::filesystem::path& file, std::string line) {
    static std::mutex lock;
    static std::set<std::string> looked;
    {
        const std::lock_guard guard(lock);
        if (!looked.insert(file.string()).second)
            return line;
    }
    const auto reader = files::FileReader::open(file, AnalyticsService::maxFileBytes);
    char last = '\n';
    if (reader.isOpen() && reader.size() > 0 && reader.readAt(reader.size() - 1, {&last, 1}) == 1 && last != '\n')
        line.insert(line.begin(), '\n');
    return line;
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
    file.append(lineAfterWhatIsThere(file.path(), line));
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
