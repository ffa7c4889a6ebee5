/*
 * Splits, trims, replaces, recases and converts text held as UTF-8. `lower`, `upper` and `toUtf16`
 * share a decoder that takes one code point off the front of a view; `lower`, `upper` and
 * `fromUtf16` share an encoder that appends one to a string. The remaining functions work on bytes
 * and do not check that the text is well formed.
 */
#include "base/Strings.h"

#include <fmt/core.h>

#include <array>
#include <bit>

namespace tindral::strings {

namespace {

constexpr char32_t replacement = 0xfffd;

bool isSurrogate(char32_t code) {
    return code >= 0xd800 && code < 0xe000;
}

// Needs a non-empty text and removes at least one byte, so loops over it end. The leading one bits
// of the first byte give the length of the sequence: C3 has two, its low bits are 3, and with A9
// behind it the result is 3 << 6 | 0x29 = 0xE9.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A stray continuation byte has one leading one bit, and no sequence is longer than four
    // bytes.
    if (length == 1 || length > 4)
        return replacement;
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next code
        // point.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return replacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // The least code point for two, three and four bytes; a smaller one was written too long, such
    // as C0 80 for 0.
    constexpr std::array<char32_t, 3> smallest{0x80, 0x800, 0x10000};
    return code < smallest.at(length - 2) || code > 0x10ffff || isSurrogate(code) ? replacement : code;
}

void appendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The mask sets one leading bit more than there are trailing bytes. For U+00E9, with one, it
    // is 0xC0, and 0xE9 >> 6 adds 3 to make C3.
    text += static_cast<char>((0xff80 >> trailing & 0xff) | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
}

bool isCapital(char32_t code) {
    // 0xd7 is the multiplication sign, which lies among the capitals.
    return (code >= 'A' && code <= 'Z') || (code >= 0xc0 && code <= 0xde && code != 0xd7);
}

template <class Function>
std::string mapCodePoints(std::string_view text, Function map) {
    std::string result;
    while (!text.empty())
        appendUtf8(result, map(takeCodePoint(text)));
    return result;
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    // An empty text thus gives one empty piece, not none.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::string trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text unchanged. What was
    // replaced is never searched again.
    for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string lower(std::string_view text) {
    return mapCodePoints(text, [](char32_t code) { return isCapital(code) ? code + 0x20 : code; });
}

std::string upper(std::string_view text) {
    // Below 0x20 the subtraction wraps to a huge number, which is no capital.
    return mapCodePoints(text, [](char32_t code) { return isCapital(code - 0x20) ? code - 0x20 : code; });
}

std::u16string toUtf16(std::string_view text) {
    std::u16string result;
    while (!text.empty()) {
        const char32_t code = takeCodePoint(text);
        if (code < 0x10000) {
            result += static_cast<char16_t>(code);
        } else {
            result += static_cast<char16_t>(0xd800 + ((code - 0x10000) >> 10));
            // Subtracting 0x10000 would not change the low ten bits. U+1F600 gives D83D DE00.
            result += static_cast<char16_t>(0xdc00 + (code & 0x3ff));
        }
    }
    return result;
}

std::string fromUtf16(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // Half a pair on its own falls through and becomes U+FFFD.
        if ((code & 0xfc00) == 0xd800 && i + 1 < text.size() && (text[i + 1] & 0xfc00) == 0xdc00)
            code = 0x10000 + ((code & 0x3ff) << 10) + (text[++i] & 0x3ff);
        appendUtf8(result, isSurrogate(code) ? replacement : code);
    }
    return result;
}

std::string percentEncode(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        const bool plain = (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') ||
                           (letter >= 'A' && letter <= 'Z') || contains("-._~", {&letter, 1});
        // Done byte by byte, so é becomes %C3%A9.
        result += plain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return result;
}

std::string percentDecode(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // A percent sign without two hex digits behind it is kept; in %4G the parse stops after
        // one digit.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace tindral::strings
