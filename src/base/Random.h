#pragma once

#include <cstdint>
#include <optional>

namespace tindral {

/// A random source: the operating system's, or a repeatable sequence once it is seeded.
class Random {
public:
    Random() = default;
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// The source that the game draws from.
    static Random& shared();

    void seed(std::uint64_t seed) { m_state = seed; }
    std::uint64_t next();

    /// In [0, 1).
    float value();
    /// In [min, max); `min` when that is empty.
    int range(int min, int max);
    float range(float min, float max) { return min + (max - min) * value(); }

private:
    std::optional<std::uint64_t> m_state;
};

} // namespace tindral
