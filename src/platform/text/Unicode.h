// What kind of character a code point is, for code that cannot see Qt's tables.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tindral::unicode {

/// Malformed input becomes replacement characters.
std::u32string codePoints(std::string_view utf8);
std::size_t utf16Length(std::string_view utf8);

bool isWhiteSpace(char32_t c);
/// A letter or a decimal digit of any script.
bool isLetterOrDigit(char32_t c);
/// A letter, a decimal digit, a non-spacing mark or a connector such as the underscore.
bool isWordCharacter(char32_t c);

} // namespace tindral::unicode
