#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

/// SHA-1 digests (FIPS 180-4).
struct SHA1Generator {
    static std::array<std::uint8_t, 20> digest(std::span<const std::uint8_t> message);
    /// The digest as 40 lower-case hexadecimal digits.
    static std::string calculateSHA1(std::string_view text);
    /// The same for the texts joined together, followed by the secret.
    static std::string calculateSHA1(std::span<const std::string> texts, std::string_view secret = {});
};

} // namespace quorvel
