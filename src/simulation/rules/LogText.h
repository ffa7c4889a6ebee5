#pragma once

#include <array>
#include <charconv>
#include <string>
#include <type_traits>

namespace pool::logic {

/// Joins texts, flags and numbers into a log line; a number takes the shortest form that reads back unchanged.
template <typename... Pieces>
std::string logText(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<typename Piece>(const Piece& piece) {
        if constexpr (std::is_same_v<Piece, bool>) {
            text += piece ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<Piece>) {
            std::array<char, 32> digits{};
            text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), piece).ptr);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

} // namespace pool::logic
