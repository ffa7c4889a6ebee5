#pragma once

#include <cstdint>

namespace quorvel {

/// The check value of a request for a currency award.
struct Currencies_i {
    /// Catches a damaged or casually edited request. It holds no secret, so it proves nothing about the sender.
    static constexpr std::int32_t calcAwardCurrencyChecksum(std::int32_t value, std::int32_t currency) {
        constexpr std::uint32_t offsetBasis = 2166136261U;
        constexpr std::uint32_t prime = 16777619U;
        const std::uint32_t mixed = (offsetBasis ^ static_cast<std::uint32_t>(value)) * prime;
        return static_cast<std::int32_t>((mixed ^ static_cast<std::uint32_t>(currency)) * prime);
    }
};

} // namespace quorvel
