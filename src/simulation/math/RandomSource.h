#pragma once

#include <cstdint>

namespace pool::fixedpoint {

/// A seedable generator (SplitMix64) whose sequence does not depend on the standard library in use.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : m_state(seed) {}

    /// Uniform in [0, 1).
    double next() { return static_cast<double>(nextBits() >> 11) * 0x1p-53; }
    double between(double low, double high) { return low + (high - low) * next(); }

    std::uint64_t nextBits() {
        std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

private:
    std::uint64_t m_state;
};

} // namespace pool::fixedpoint
