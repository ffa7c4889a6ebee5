#include "base/Random.h"

#include <random>

namespace tindral {

Random& Random::shared() {
    static Random source;
    return source;
}

std::uint64_t Random::next() {
    if (!m_state) {
        // Account tokens are drawn from here, so an unseeded source must not be a sequence that can be guessed.
        static std::random_device device;
        return (std::uint64_t{device()} << 32) | device();
    }
    std::uint64_t mixed = *m_state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

float Random::value() {
    return static_cast<float>(next() >> 40) * 0x1p-24F;
}

int Random::range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

} // namespace tindral
