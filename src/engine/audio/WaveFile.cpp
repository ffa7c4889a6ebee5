#include "engine/audio/WaveFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>

namespace tindral {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV fields are read and written as they lie in memory");

using Tag = std::array<char, 4>;
constexpr Tag RiffTag{'R', 'I', 'F', 'F'};
constexpr Tag WaveTag{'W', 'A', 'V', 'E'};
constexpr Tag FormatTag{'f', 'm', 't', ' '};
constexpr Tag DataTag{'d', 'a', 't', 'a'};

constexpr std::uint16_t IntegerEncoding = 1;
constexpr std::uint16_t SampleBits = 16;

struct Chunk {
    Tag tag;
    std::uint32_t size;
};

struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t sampleRate;
    std::int32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t sampleBits;

    bool isPlayable() const {
        return encoding == IntegerEncoding && sampleBits == SampleBits && (channels == 1 || channels == 2) &&
               sampleRate > 0;
    }
};

template <class Record>
Record read(std::istream& stream) {
    Record record{};
    stream.read(reinterpret_cast<char*>(&record), sizeof record);
    return record;
}

template <class... Records>
void write(std::ostream& stream, const Records&... records) {
    (stream.write(reinterpret_cast<const char*>(&records), sizeof records), ...);
}

} // namespace

std::optional<WaveFile> WaveFile::open(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    const std::int64_t fileSize = stream.tellg();
    stream.seekg(0);
    if (read<Chunk>(stream).tag != RiffTag || read<Tag>(stream) != WaveTag)
        return std::nullopt;

    Format format{};
    for (auto chunk = read<Chunk>(stream); stream; chunk = read<Chunk>(stream)) {
        const std::int64_t start = stream.tellg();
        if (chunk.tag == FormatTag) {
            format = read<Format>(stream);
        } else if (chunk.tag == DataTag && format.isPlayable()) {
            const auto bytes = std::min<std::int64_t>(chunk.size, fileSize - start);
            const auto frames = static_cast<std::uint32_t>(bytes / (format.channels * sizeof(std::int16_t)));
            return WaveFile{path, format.channels, format.sampleRate, frames, start};
        }
        stream.seekg(start + chunk.size + chunk.size % 2); // Chunks are padded to an even size.
    }
    return std::nullopt;
}

std::vector<std::int16_t> WaveFile::readSamples() const {
    std::vector<std::int16_t> samples(std::size_t{frames} * channels);
    std::ifstream stream(path, std::ios::binary);
    stream.seekg(dataOffset);
    stream.read(reinterpret_cast<char*>(samples.data()),
                static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    return samples;
}

void WaveFile::writeHeader(std::ostream& stream) const {
    const auto bytesPerFrame = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    const Format format{IntegerEncoding, static_cast<std::uint16_t>(channels),
                        sampleRate,      sampleRate * bytesPerFrame,
                        bytesPerFrame,   SampleBits};
    const std::uint32_t dataSize = frames * bytesPerFrame;
    constexpr std::uint32_t HeaderSize = sizeof(Tag) + 2 * sizeof(Chunk) + sizeof(Format);
    write(stream, Chunk{RiffTag, HeaderSize + dataSize}, WaveTag, Chunk{FormatTag, sizeof(Format)}, format,
          Chunk{DataTag, dataSize});
}

} // namespace tindral
