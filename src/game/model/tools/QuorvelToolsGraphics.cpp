/*
 * Turns colour texts and numbers into colours, and finds or decodes pictures and text resources.
 * The two text readers differ in strictness: HexToColor throws on a bad text, while
 * HexToColorNoAlpha answers white. Pictures from a file are read whole and then go through
 * GetSpriteFromBytes, so both share one decoder.
 */
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/assets/Resources.h"
#include "files/KeptFile.h"
#include "game/model/tools/MiscExtensions.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"

#include <stdexcept>

namespace quorvel {

namespace {

using NamedColor = std::pair<std::string_view, std::uint32_t>;

// Names must be in lower case, because the lookup lowers its input before comparing.
constexpr NamedColor namedColors[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
    {"fuchsia", 0xFF00FF}, {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000}, {"orange", 0xFFA500},
    {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},  {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
};

/// RGB, RGBA, RRGGBB or RRGGBBAA.
std::optional<Color> parseDigits(std::string_view digits) {
    std::string full;
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    // The short forms double each digit and a missing alpha becomes FF, so "F80" grows to "FF8800"
    // and then "FF8800FF".
    for (const char digit : digits)
        full.append(isShort ? 2 : 1, digit);
    if (full.size() == 6)
        full += "FF";
    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    // The length test rejects other sizes, and the end test rejects a text with a character that
    // is no hexadecimal digit.
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    // The upper 24 bits are the colour and the lowest byte is the alpha: 80 is 128 / 255, about
    // 0.5.
    return Color::fromRgb(rgba >> 8).withAlpha(static_cast<float>(rgba & 0xFF) / 255);
}

} // namespace

Color QuorvelTools::TransposeColor(int rgb) {
    return Color::fromRgb(static_cast<std::uint32_t>(rgb));
}

Color QuorvelTools::HexToColor(std::string_view hex) {
    Color color;
    // The "#" is refused here because TryParseHexToColor would skip it and accept the text.
    if (hex.starts_with('#') || !MiscExtensions::TryParseHexToColor(hex, color))
        throw std::invalid_argument("Not six hexadecimal digits: " + std::string(hex));
    return color;
}

Color QuorvelTools::HexToColorNoAlpha(std::string_view html) {
    if (html.starts_with('#'))
        return parseDigits(html.substr(1)).value_or(Color::white());
    const auto* named = std::ranges::find(namedColors, strings::lower(html), &NamedColor::first);
    return named == std::end(namedColors) ? Color::white() : Color::fromRgb(named->second);
}

std::string QuorvelTools::GetRarityColors(int rarity) {
    static constexpr std::array RARITY_COLORS{"#5dc36e", "#199ec4", "#9f4aff", "#e02500", "#ffcc00"};
    // Rarities count from 1 and the array from 0, so 1 gives "#5dc36e" and 5 gives "#ffcc00"; 0
    // and 6 give an empty text.
    return rarity >= 1 && rarity <= std::ssize(RARITY_COLORS) ? RARITY_COLORS.at(rarity - 1) : "";
}

Sprite QuorvelTools::LoadTextureFromResources(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // The path of a cue's card spells the picture's name as one word.
    return Sprite::find(strings::replaceAll(name, "cuecard_", "cue_card_"));
}

Sprite QuorvelTools::LoadTextureFromFile(const std::string& path) {
    const tindral::files::FileText file = tindral::files::readFile(path, tindral::PictureFileBound);
    if (file.found != tindral::files::Found::Text) {
        // An absent file is an ordinary outcome and stays silent; other failures are logged with
        // their reason.
        if (file.found != tindral::files::Found::Absent)
            tindral::Log::error(tindral::files::cannotRead(path, file.reason));
        return {};
    }
    // The span only views the text of the file, which therefore has to live until decoding is
    // done.
    return GetSpriteFromBytes({reinterpret_cast<const std::uint8_t*>(file.text.data()), file.text.size()});
}

Sprite QuorvelTools::GetSpriteFromBytes(std::span<const std::uint8_t> bytes) {
    return Sprite::decode(bytes);
}

std::string QuorvelTools::LoadJSONFromResource(std::string_view path) {
    const auto text = Resources::findText(path);
    // Logged for found and missing resources alike; "NULL" marks a missing one, which the returned
    // text cannot tell from an empty resource.
    QuorvelLogger::Log("LoadJSONFromResource: {}: {}", text ? "JSON path" : "NULL", path);
    return text.value_or("");
}

} // namespace quorvel
