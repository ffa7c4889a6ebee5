/*
 * Copies the next stretch of a WAV file into the caller's buffer and remembers the frame it has
 * reached for the next call.
 */
#include "engine/audio/WaveStream.h"

#include <algorithm>

namespace tindral {

WaveStream::WaveStream(const WaveFile& wave)
    : m_wave(wave), m_file(files::FileReader::open(wave.path, SoundFileBound)) {}

std::size_t WaveStream::read(std::span<std::int16_t> samples, bool loop) {
    const auto channels = static_cast<std::size_t>(std::max(m_wave.channels, 1));
    const std::size_t wanted = samples.size() / channels;
    std::size_t filled = 0;
    // A looped clip without frames would otherwise go round forever.
    while (filled < wanted && m_wave.frames > 0) {
        if (m_position >= m_wave.frames) {
            if (!loop)
                break;
            m_position = 0;
        }
        // Asked for 30 frames at frame 90 of a looped clip of 100, the first round gives 10 and
        // the second 20 from the start.
        const std::size_t frames = std::min<std::size_t>(wanted - filled, m_wave.frames - m_position);
        const auto piece = samples.subspan(filled * channels, frames * channels);
        const std::span bytes(reinterpret_cast<char*>(piece.data()), piece.size_bytes());
        const std::size_t got = m_file.readAt(static_cast<std::size_t>(m_wave.dataOffset) +
                                                  std::size_t{m_position} * channels * sizeof(std::int16_t),
                                              bytes);
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(got), bytes.end(), 0);
        // The position moves on by the frames asked for, not those found, so a shortened file
        // keeps its length in time.
        m_position += static_cast<std::uint32_t>(frames);
        filled += frames;
    }
    return filled;
}

} // namespace tindral
