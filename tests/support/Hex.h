#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tindral {

/// The bytes that "07 0000 00FF" spells; blanks mean nothing.
inline std::vector<std::uint8_t> hex(std::string digits) {
    std::erase(digits, ' ');
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    return bytes;
}

} // namespace tindral
