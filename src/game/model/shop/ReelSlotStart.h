#pragma once

#include <cstdint>
#include <string_view>

namespace quorvel {

/// The start of a shop reel's slot in the preferences, under the slot's start key, which the reel and the interstitial
/// offer share.
///
/// The store's numbers are 32-bit, and a float of UTC milliseconds is exact only to about two minutes near 2027, so
/// the start is kept as the decimal text of its milliseconds. A float that an earlier version kept there is read too.
class ReelSlotStart {
public:
    /// UTC milliseconds; 0, a start long over, when none is kept or the key holds what no time can be.
    static std::int64_t read(std::string_view startKey);
    static void store(std::string_view startKey, std::int64_t utcMillis);
};

} // namespace quorvel
