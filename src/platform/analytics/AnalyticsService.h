// The local stand-in for a mobile analytics service: events go to a file in the data folder and nowhere else.
#pragma once

#include "base/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tindral {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsService {
public:
    /// One JSON object a line. A full file replaces the older one, so at most twice the limit is kept.
    static constexpr std::string_view fileName = "analytics.jsonl";
    static constexpr std::string_view olderFileName = "analytics.old.jsonl";
    static constexpr std::uintmax_t maxFileBytes = 256 * 1024;

    /// Raised for every event, also when there is no data folder to write it to.
    static inline Event<const AnalyticsEvent&> EventLogged;

    /// Answers in a later frame, on the main thread.
    static void checkReadiness(std::function<void(bool available)> answer);
    /// Never fails: an event that cannot be written is lost.
    static void logEvent(const AnalyticsEvent& event);
};

} // namespace tindral
