// Conversion between the UTF-8 that the program holds and the UTF-16 that travels; broken text becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace network::util {

std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view units);

} // namespace network::util
