// A table state as one line of comma-separated values, for logs and for setting up a position by hand.
#pragma once

#include "simulation/rules/TableUpdate.h"

#include <optional>
#include <string_view>

namespace quorvel {

std::string getBallUpdateAsString(const pool::logic::BallUpdate& ball);
std::string getTableUpdateAsString(const pool::logic::TableUpdate& table);
/// Empty for a text that is cut short or has a malformed value.
std::optional<pool::logic::TableUpdate> parseTableUpdate(std::string_view text);

} // namespace quorvel
