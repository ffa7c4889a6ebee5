/*
 * Cuts suffixes off texts and converts colours to and from hexadecimal text.
 */
#include "game/model/tools/MiscExtensions.h"

#include "base/Geometry.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace quorvel {

std::string MiscExtensions::RemoveSuffix(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size())
        throw std::invalid_argument("The text is shorter than its suffix");
    return std::string(text.substr(0, text.size() - suffix.size()));
}

std::string MiscExtensions::RemoveSuffixIfExists(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? RemoveSuffix(text, suffix) : std::string(text);
}

bool MiscExtensions::TryParseHexToColor(std::string_view hex, Color& color) {
    constexpr std::size_t digits = 6;
    // A text of nothing but "#" makes the search give npos; the minimum turns that into the full
    // size, so the text ends up empty and fails the length check.
    hex.remove_prefix(std::min(hex.find_first_not_of('#'), hex.size()));
    std::uint32_t rgb = 0;
    // Parsing has to stop exactly after the sixth digit: "12G456" stops at the G and gives white.
    const bool parsed =
        hex.size() >= digits && std::from_chars(hex.data(), hex.data() + digits, rgb, 16).ptr == hex.data() + digits;
    color = parsed ? Color::fromRgb(rgb) : Color::white();
    return parsed;
}

std::string MiscExtensions::ToHex(Color color) {
    // Clamping keeps each channel within two digits; 0.5 becomes 127.5, which rounds to 128 and
    // prints as "80".
    const auto byte = [](float channel) { return std::lrint(clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace quorvel
