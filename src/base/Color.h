/*
 * Defines a colour as a plain value that is built from bytes or a packed number and combined
 * channel by channel. The operators include alpha and do not clamp, so a sum or difference can
 * leave 0..1.
 */
#pragma once

#include <cstdint>

namespace tindral {

/// A colour with straight alpha, each channel in 0..1; opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color fromBytes(int red, int green, int blue, int alpha = 255) {
        return Color{float(red), float(green), float(blue), float(alpha)} * (1.0F / 255);
    }
    static constexpr Color fromRgb(std::uint32_t rgb) {
        // Red is in the high byte of the low 24 bits: 0x223344 gives 34, 51 and 68. Higher bits
        // are ignored, and alpha is 255.
        return fromBytes(int(rgb >> 16 & 0xff), int(rgb >> 8 & 0xff), int(rgb & 0xff));
    }
    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

} // namespace tindral
