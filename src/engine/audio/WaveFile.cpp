/*
 * Finds the samples of a WAV file by walking its chunks, reads them whole, and writes a header of
 * the same kind. `open` keeps the path, the format and the offset but not the file, so
 * `readSamples` opens it anew and must cope with one that has changed since. The record structs
 * are copied to and from the file as raw bytes, so the order and size of their fields are the file
 * format itself.
 */
#include "engine/audio/WaveFile.h"

#include "files/KeptFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <ostream>
#include <span>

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

// The fields leave no padding: 2 + 2 + 4 + 4 + 2 + 2 gives 16 bytes, the size that `writeHeader`
// states for this chunk.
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

/// Reads records one after another from where it was last put.
class RecordReader {
public:
    explicit RecordReader(const files::FileReader& file) : m_file(file) {}

    std::int64_t position() const { return m_position; }
    void seek(std::int64_t position) { m_position = position; }
    /// Whether every read so far was whole.
    explicit operator bool() const { return m_whole; }

    template <class Record>
    Record read() {
        Record record{};
        const std::span bytes(reinterpret_cast<char*>(&record), sizeof record);
        // One short read makes all later ones count as failed too, so a caller may read several
        // records and test once.
        m_whole =
            m_whole && m_position >= 0 && m_file.readAt(static_cast<std::size_t>(m_position), bytes) == sizeof record;
        m_position += static_cast<std::int64_t>(sizeof record);
        return record;
    }

private:
    const files::FileReader& m_file;
    std::int64_t m_position = 0;
    bool m_whole = true;
};

template <class... Records>
void write(std::ostream& stream, const Records&... records) {
    (stream.write(reinterpret_cast<const char*>(&records), sizeof records), ...);
}

} // namespace

std::optional<WaveFile> WaveFile::open(const std::filesystem::path& path, std::string* why) {
    const files::FileReader file = files::FileReader::open(path, SoundFileBound);
    if (!file.isOpen()) {
        // An absent file is no error to report, so `why` stays as it was.
        if (why != nullptr && file.found() != files::Found::Absent)
            *why = files::cannotRead(path, file.reason());
        return std::nullopt;
    }
    const auto fileSize = static_cast<std::int64_t>(file.size());
    RecordReader stream(file);
    if (stream.read<Chunk>().tag != RiffTag || stream.read<Tag>() != WaveTag)
        return std::nullopt;

    // All zero, this is not playable, so a data chunk that comes before the format is passed over
    // like an unknown one.
    Format format{};
    // The walk ends when no whole chunk header is left to read.
    for (auto chunk = stream.read<Chunk>(); stream; chunk = stream.read<Chunk>()) {
        const std::int64_t start = stream.position();
        if (chunk.tag == FormatTag) {
            format = stream.read<Format>();
        } else if (chunk.tag == DataTag && format.isPlayable()) {
            // The header may claim more than the file holds, so the size is cut to what is there.
            // The division then drops a partial frame: 1001 bytes of stereo make 250 frames.
            const auto bytes = std::min<std::int64_t>(chunk.size, fileSize - start);
            const auto frames = static_cast<std::uint32_t>(bytes / (format.channels * sizeof(std::int16_t)));
            return WaveFile{path, format.channels, format.sampleRate, frames, start};
        }
        // Counting from `start` skips whatever a longer format chunk holds beyond the fields read.
        // A chunk of 5 bytes starting at 20 puts the next one at 26.
        stream.seek(start + chunk.size + chunk.size % 2); // Chunks are padded to an even size.
    }
    return std::nullopt;
}

std::vector<std::int16_t> WaveFile::readSamples() const {
    // The vector starts out as zeros, so whatever a short read leaves untouched is silence.
    std::vector<std::int16_t> samples(std::size_t{frames} * channels);
    const files::FileReader file = files::FileReader::open(path, SoundFileBound);
    file.readAt(static_cast<std::size_t>(dataOffset),
                std::span(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(std::int16_t)));
    return samples;
}

void WaveFile::writeHeader(std::ostream& stream) const {
    const auto bytesPerFrame = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    const Format format{IntegerEncoding, static_cast<std::uint16_t>(channels),
                        sampleRate,      sampleRate * bytesPerFrame,
                        bytesPerFrame,   SampleBits};
    const std::uint32_t dataSize = frames * bytesPerFrame;
    // The RIFF size leaves out its own tag and size field: 4 + 16 + 16 is 36, so 100 stereo
    // frames, 400 bytes, give 436.
    constexpr std::uint32_t HeaderSize = sizeof(Tag) + 2 * sizeof(Chunk) + sizeof(Format);
    write(stream, Chunk{RiffTag, HeaderSize + dataSize}, WaveTag, Chunk{FormatTag, sizeof(Format)}, format,
          Chunk{DataTag, dataSize});
}

} // namespace tindral
