#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Moments, in milliseconds since 1970, as they are written in stored and signalled JSON.
namespace tindral::dateText {

/// "2027-01-01T09:30:00.25Z"; a fraction of zero is left out.
std::string utc(std::int64_t millis);
/// The same on the device's clock, with its offset: "2027-01-01T10:30:00.25+01:00".
std::string local(std::int64_t millis);
/// Reads both forms, and a bare date. A text that names no zone is on the device's clock.
std::optional<std::int64_t> parse(std::string_view text);

} // namespace tindral::dateText
