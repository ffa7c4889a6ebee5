#include "engine/audio/WaveStream.h"

#include <algorithm>

namespace tindral {

WaveStream::WaveStream(const WaveFile& wave) : m_wave(wave), m_file(wave.path, std::ios::binary) {}

std::size_t WaveStream::read(std::span<std::int16_t> samples, bool loop) {
    const auto channels = static_cast<std::size_t>(std::max(m_wave.channels, 1));
    const std::size_t wanted = samples.size() / channels;
    std::size_t filled = 0;
    while (filled < wanted && m_wave.frames > 0) {
        if (m_position >= m_wave.frames) {
            if (!loop)
                break;
            m_position = 0;
        }
        const std::size_t frames = std::min<std::size_t>(wanted - filled, m_wave.frames - m_position);
        const auto piece = samples.subspan(filled * channels, frames * channels);
        const auto bytes = static_cast<std::streamsize>(piece.size_bytes());
        m_file.clear();
        m_file.seekg(m_wave.dataOffset + static_cast<std::int64_t>(m_position) *
                                             static_cast<std::int64_t>(channels * sizeof(std::int16_t)));
        m_file.read(reinterpret_cast<char*>(piece.data()), bytes);
        const auto got = std::max<std::streamsize>(m_file.gcount(), 0);
        std::fill(reinterpret_cast<char*>(piece.data()) + got, reinterpret_cast<char*>(piece.data()) + bytes, 0);
        m_position += static_cast<std::uint32_t>(frames);
        filled += frames;
    }
    return filled;
}

} // namespace tindral
