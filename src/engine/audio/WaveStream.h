#pragma once

#include "engine/audio/WaveFile.h"
#include "files/KeptFile.h"

#include <cstdint>
#include <span>

namespace tindral {

/// Reads the samples of a WAV file a piece at a time, from its start, going round to the start again when looped.
/// What the file no longer holds (it was cut short after its header was read, or something that is no regular file was
/// put in its place) reads as silence, as a whole read does.
class WaveStream {
public:
    explicit WaveStream(const WaveFile& wave);

    const WaveFile& wave() const { return m_wave; }
    /// The frame that the next read begins with.
    std::uint32_t position() const { return m_position; }

    /// Fills `samples` with whole frames, channels interleaved, and gives the number of frames filled: fewer than
    /// asked only at the end of a clip that is not looped, and none once it has ended.
    std::size_t read(std::span<std::int16_t> samples, bool loop);

private:
    WaveFile m_wave;
    files::FileReader m_file;
    std::uint32_t m_position = 0;
};

} // namespace tindral
