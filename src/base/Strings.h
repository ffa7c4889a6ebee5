#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small helpers for UTF-8 text.
namespace tindral::strings {

/// Keeps empty pieces.
std::vector<std::string> split(std::string_view text, char separator);
std::string trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);

/// These change the letters of ASCII and Latin-1, which covers the game's languages.
std::string lower(std::string_view text);
std::string upper(std::string_view text);

/// Malformed input becomes U+FFFD.
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

/// Safe as one value in a URL's query.
std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);

/// The whole text as a number, or nothing.
template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace tindral::strings
