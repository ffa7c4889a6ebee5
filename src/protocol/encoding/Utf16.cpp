/*
 * Converts between UTF-8 and UTF-16 one code point at a time. toUtf16 lets takeCodePoint consume
 * bytes from the front of the text, and toUtf8 joins surrogate pairs before appendCodePoint writes
 * bytes. Malformed input does not throw but turns into U+FFFD, so it does not survive a round
 * trip.
 */
#include "protocol/encoding/Utf16.h"

#include <array>
#include <bit>

namespace network::util {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
constexpr char32_t supplementary = 0x10000;
constexpr char32_t lastCodePoint = 0x10FFFF;

// By UTF-8 sequence length: the first code point that needs it, and the marker of its lead byte.
constexpr std::array<char32_t, 5> firstOfLength{0, 0, 0x80, 0x800, supplementary};
constexpr std::array<char32_t, 5> leadOfLength{0, 0, 0xC0, 0xE0, 0xF0};

bool isHigh(char32_t unit) {
    return (unit & ~0x3FFU) == highSurrogates;
}

bool isLow(char32_t unit) {
    return (unit & ~0x3FFU) == lowSurrogates;
}

char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length: 0xE2 is 1110 0010, so 3. ASCII has none.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    // A stray continuation byte has one leading bit, and five or more bits start no valid
    // sequence.
    if (length == 1 || length >= firstOfLength.size())
        return replacement;

    char32_t point = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so C3 41 yields U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacement;
        point = point << 6U | (text.front() & 0x3FU);
        text.remove_prefix(1);
    }
    // Refuses overlong forms such as C0 80, encoded surrogates and values past the Unicode range.
    const bool valid = point >= firstOfLength[length] && point <= lastCodePoint && !isHigh(point) && !isLow(point);
    return valid ? point : replacement;
}

void appendCodePoint(std::string& text, char32_t point) {
    std::size_t length = firstOfLength.size() - 1;
    // Stops at length 1 at the latest, because the entry there is 0.
    while (point < firstOfLength[length])
        --length;
    text += static_cast<char>(leadOfLength[length] | point >> (6 * (length - 1)));
    for (std::size_t rest = length - 1; rest > 0; --rest)
        text += static_cast<char>(0x80U | (point >> (6 * (rest - 1)) & 0x3FU));
}

} // namespace

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t point = takeCodePoint(text);
        if (point < supplementary) {
            units += static_cast<char16_t>(point);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction: the upper bits 0x3D give D83D, the low
            // ten bits 0x200 give DE00.
            units += static_cast<char16_t>(highSurrogates + ((point - supplementary) >> 10U));
            units += static_cast<char16_t>(lowSurrogates + (point & 0x3FFU));
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A high unit followed by a low one is joined, and the ++i skips the second half; a
        // surrogate without its partner is replaced.
        char32_t point = units[i];
        if (isHigh(point) && i + 1 < units.size() && isLow(units[i + 1]))
            point = supplementary + ((point - highSurrogates) << 10U) + (units[++i] - lowSurrogates);
        else if (isHigh(point) || isLow(point))
            point = replacement;
        appendCodePoint(text, point);
    }
    return text;
}

} // namespace network::util
