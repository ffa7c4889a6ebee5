#pragma once

#include "game/model/tools/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel {

/// How long it is, on the device's clock, until something starts or, once it runs, until it ends.
struct TimeLeft {
    TimeSpan span{};
    bool hasStarted = false;

    /// Nothing once it is over, or when it has no end. The times are milliseconds since 1970.
    static std::optional<TimeLeft> of(std::int64_t start, std::int64_t end);
    static std::optional<TimeLeft> ofSeason();

    /// "2d 3h".
    std::string text() const;
    /// "Starts in: 2d 3h" or "Ends in: 2d 3h".
    std::string labelledText() const;
};

} // namespace quorvel
