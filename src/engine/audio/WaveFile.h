#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tindral {

/// The largest sound file that is read, whole or streamed: far above the longest piece of music that ships (some
/// 8 MiB), and far below what a file put in its place could make the game read.
inline constexpr std::size_t SoundFileBound = std::size_t{64} << 20;

/// Where the samples of a 16-bit mono or stereo WAV file lie, and their format.
struct WaveFile {
    std::filesystem::path path;
    int channels = 0;
    int sampleRate = 0;
    std::uint32_t frames = 0;
    std::int64_t dataOffset = 0;

    /// Reads the header. None for a missing or damaged file, or another format; for a file that is there and cannot be
    /// read (a FIFO, a folder, a link to nothing, a file larger than the bound), `why` is given why, in one line that
    /// names it, and it is left as it was for the others.
    static std::optional<WaveFile> open(const std::filesystem::path& path, std::string* why = nullptr);

    double seconds() const { return static_cast<double>(frames) / sampleRate; }
    /// With the channels interleaved; silent where the file no longer holds them.
    std::vector<std::int16_t> readSamples() const;
    /// Writes a header for this format and length; the samples follow it directly.
    void writeHeader(std::ostream& stream) const;
};

} // namespace tindral
