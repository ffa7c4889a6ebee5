#pragma once

#include "base/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tindral {

/// The largest picture file that is read: far above the largest that ships (under 1 MiB), and far below what a file put
/// in its place could make the game read.
inline constexpr std::size_t PictureFileBound = std::size_t{64} << 20;

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A cheap, copyable, possibly empty handle to a picture that was built with the game or painted at run time.
class Sprite {
public:
    Sprite() = default;

    /// The sprite of that name, which must exist: an unknown name is reported as a fault and gives an empty handle.
    static Sprite named(std::string_view name);
    /// The sprite of that name, or an empty handle.
    static Sprite find(std::string_view name);
    /// A new sprite of `width` by `height` pixels, row 0 at the bottom. Throws when the count does not match.
    static Sprite fromPixels(int width, int height, std::vector<Pixel> pixels);
    /// A new sprite from the contents of a PNG or JPEG file; an empty handle when they cannot be decoded.
    static Sprite decode(std::span<const std::uint8_t> file);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Unique among all sprites. An empty handle has empty texts and no size.
    const std::string& name() const;
    const std::string& atlas() const;
    /// The picture's file; empty for a painted sprite.
    const std::string& file() const;
    /// What a QML `Image` takes as its source, for both kinds.
    std::string url() const;

    /// In design pixels, whatever the resolution of the file.
    float width() const;
    float height() const;
    Vec2 size() const { return {width(), height()}; }

    /// The pixels of a painted sprite, bottom row first; none for a sprite from a file.
    std::span<const Pixel> pixels() const;
    /// One pixel of a painted sprite, with the coordinates clamped to its edges. Throws for any other sprite.
    Pixel pixel(int x, int y) const;

    struct Data;

private:
    explicit Sprite(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
    const Data& data() const;

    std::shared_ptr<const Data> m_data;
};

} // namespace tindral
