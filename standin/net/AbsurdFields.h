// Rewrites a message well-formed, as its typed encoding reads, with a number, a text or a list made absurd.
#pragma once

#include "base/Random.h"
#include "standin/model/Units.h"

#include <optional>

namespace standin {

/// How large a huge text, array or list is made.
struct Extremes {
    std::size_t count = 1'000'000;
    /// A huge text, array or list stays below this many bytes, as a frame of a real server would.
    std::size_t bytes = 10'000'000;
};

/// Keeps the message's id and changes one of its values: a number to 0, -1 or the edge of its type, a text or an
/// array to nothing or to millions of entries, a list at the end to none or a million copies of its entries. A message
/// carried inside another may be the one changed. Nothing when the message cannot be read or has no value to change.
std::optional<Bytes> absurdFields(const Bytes& message, tindral::Random& random, const Extremes& extremes = {});

} // namespace standin
