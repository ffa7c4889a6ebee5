#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

namespace tindral {

/// Where the samples of a 16-bit mono or stereo WAV file lie, and their format.
struct WaveFile {
    std::filesystem::path path;
    int channels = 0;
    int sampleRate = 0;
    std::uint32_t frames = 0;
    std::int64_t dataOffset = 0;

    /// Reads the header. None for a missing or damaged file, or another format.
    static std::optional<WaveFile> open(const std::filesystem::path& path);

    double seconds() const { return static_cast<double>(frames) / sampleRate; }
    /// With the channels interleaved.
    std::vector<std::int16_t> readSamples() const;
    /// Writes a header for this format and length; the samples follow it directly.
    void writeHeader(std::ostream& stream) const;
};

} // namespace tindral
