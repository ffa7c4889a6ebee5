/*
 * Compares wave files read piece by piece with the same files read whole, looped or not, and
 * follows what happens when the file is damaged, cut short or gone. Opening a file reads its
 * header into a WaveFile, and a stream made from that fills a buffer owned by the caller and
 * returns the number of frames read. Since the header is kept, a file may change between opening
 * and reading, and several tests make use of that. The broken files come from a shared table, used
 * once before a clip is looked up and once after its header was read.
 */
#include "engine/audio/WaveStream.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "support/BrokenFiles.h"
#include "support/Faults.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace tindral {
namespace {

/// A clip whose every sample differs from its neighbours, so that a piece read from the wrong place shows.
std::string clip(int channels, std::uint32_t frames) {
    std::ostringstream file;
    WaveFile{.channels = channels, .sampleRate = 8000, .frames = frames}.writeHeader(file);
    for (std::uint32_t sample = 0; sample < frames * static_cast<std::uint32_t>(channels); ++sample) {
        // The values begin 1, 8, 15. With at most 2000 samples in these clips they neither wrap
        // around nor reach zero, so silence cannot pass for data.
        const auto value = static_cast<std::int16_t>(sample * 7 + 1);
        file.write(reinterpret_cast<const char*>(&value), sizeof value);
    }
    return file.str();
}

WaveFile writeClip(const TemporaryFolder& folder, int channels, std::uint32_t frames) {
    return WaveFile::open(folder.write("clip.wav", clip(channels, frames))).value();
}

/// Reads `pieces` pieces of `frames` frames each, one after the other.
std::vector<std::int16_t> readPieces(WaveStream& stream, std::size_t frames, int pieces, bool loop) {
    std::vector<std::int16_t> all;
    // The buffer is sized in samples, but read() answers in frames, so the result is multiplied by
    // the channels before it is appended. Just that part is taken, as the rest may be left over
    // from the piece before.
    std::vector<std::int16_t> piece(frames * static_cast<std::size_t>(stream.wave().channels));
    for (int count = 0; count < pieces; ++count) {
        const std::size_t read = stream.read(piece, loop);
        all.insert(all.end(), piece.begin(),
                   piece.begin() + static_cast<std::ptrdiff_t>(read) * stream.wave().channels);
    }
    return all;
}

TEST(WaveStream, ALoopedClipReadsAsTheWholeClipOverAndOver) {
    struct Case {
        int channels;
        std::uint32_t frames;
        std::size_t piece;
    };
    // Pieces that divide the clip, that do not, and that are longer than it (a clip shorter than the ring).
    for (const Case& clip : {Case{1, 1000, 250}, Case{2, 1000, 300}, Case{2, 170, 400}, Case{1, 1, 3}}) {
        const TemporaryFolder folder;
        const WaveFile wave = writeClip(folder, clip.channels, clip.frames);
        const auto whole = wave.readSamples();
        WaveStream stream(wave);
        const auto heard = readPieces(stream, clip.piece, 9, true);

        // A looped read fills its whole piece, so the total is exact.
        ASSERT_EQ(heard.size(), clip.piece * 9 * static_cast<std::size_t>(clip.channels));
        for (std::size_t sample = 0; sample < heard.size(); ++sample)
            ASSERT_EQ(heard[sample], whole[sample % whole.size()])
                << clip.channels << " channels, " << clip.frames << " frames, at sample " << sample;
    }
}

TEST(WaveStream, AClipThatIsNotLoopedEnds) {
    const TemporaryFolder folder;
    const WaveFile wave = writeClip(folder, 2, 1000);
    WaveStream stream(wave);
    std::vector<std::int16_t> piece(2 * 400);

    // The 1000 frames come as 400, 400 and 200, then 0. Reaching the end does not finish the
    // stream for good: the same stream goes on as soon as it is asked to loop.
    EXPECT_EQ(stream.read(piece, false), 400);
    EXPECT_EQ(stream.read(piece, false), 400);
    EXPECT_EQ(stream.read(piece, false), 200) << "the rest";
    EXPECT_EQ(stream.read(piece, false), 0);
    EXPECT_EQ(stream.read(piece, true), 400) << "looping again goes round to the start";
    EXPECT_EQ(piece.front(), wave.readSamples().front());
}

TEST(WaveStream, AFileCutShortReadsAsSilenceWhereItEnds) {
    const TemporaryFolder folder;
    const WaveFile wave = writeClip(folder, 2, 1000);
    // Cut in the middle of a frame, after the header was read.
    std::filesystem::resize_file(wave.path, static_cast<std::uintmax_t>(wave.dataOffset) + 2 * 2 * 600 + 1);
    // The header read earlier still says 1000 frames, so the whole read keeps that length, with
    // zeros after the cut.
    const auto whole = wave.readSamples();
    WaveStream stream(wave);
    // These 1500 frames pass the cut at 600 and go round at 1000, the header's length and not the
    // file's.
    const auto heard = readPieces(stream, 300, 5, true);

    ASSERT_EQ(heard.size(), 2 * 1500);
    EXPECT_EQ(heard[2 * 600 - 1], (2 * 600 - 1) * 7 + 1); // the last whole frame
    // One byte is left of sample 1200, so the check for silence starts at the next one; the loop
    // below compares sample 1200 with the whole read.
    EXPECT_EQ(heard[2 * 600 + 1], 0);
    for (std::size_t sample = 0; sample < heard.size(); ++sample)
        ASSERT_EQ(heard[sample], whole[sample % whole.size()]) << "at sample " << sample;

    std::filesystem::remove(wave.path);
    WaveStream gone(wave);
    EXPECT_THAT(readPieces(gone, 300, 2, false), testing::Each(0)) << "a file that has gone is silent";
}

TEST(WaveStream, ADamagedHeaderIsNotOpened) {
    const TemporaryFolder folder;
    std::ostringstream header;
    WaveFile{.channels = 2, .sampleRate = 8000, .frames = 100}.writeHeader(header);
    const std::string good = header.str();
    std::string wrongChannels = good;
    // A wave header's channel count starts at this byte.
    wrongChannels[22] = 3;
    std::string noSamples = good.substr(0, good.size() - 8);
    for (const std::string& content : {std::string(), good.substr(0, 20), wrongChannels, noSamples})
        EXPECT_FALSE(WaveFile::open(folder.write("bad.wav", content))) << content.size() << " bytes";
    // The header announces 100 frames but none follow, so the count comes from what the file
    // holds.
    EXPECT_EQ(WaveFile::open(folder.write("empty.wav", good)).value().frames, 0) << "a header alone holds no frames";
}

TEST(WaveStream, ASoundThatIsNoFileToReadIsSaidWithWhyAndLeftOutAsAMissingOne) {
    const TemporaryFolder folder;
    Resources::setRoot(folder.path());
    // "missing" is listed without a file, and "cut" has one that ends inside its header.
    nlohmann::json index{{"missing", {{"folder", "sfx"}}}, {"cut", {{"folder", "sfx"}}}};
    folder.write("sounds/cut.wav", clip(1, 100).substr(0, 30));
    std::vector<std::string> said{"Unreadable sound \"cut\"", "Unreadable sound \"missing\""};
    for (const BrokenFile& row : brokenFiles(SoundFileBound + 1, clip(1, 100))) {
        // The list starts with two entries and grows by one a row, so the names run sound2, sound3
        // and so on without repeating.
        const std::string name = "sound" + std::to_string(said.size());
        const auto file = folder.path() / "sounds" / (name + ".wav");
        row.make(file);
        index[name] = {{"folder", "sfx"}};
        said.push_back(fmt::format("Cannot read {}: {}", file.string(), row.reason));
    }
    folder.write("sounds/index.json", index.dump());

    for (const auto& [name, entry] : index.items())
        EXPECT_FALSE(AudioClip::find(name)) << name;
    // Compared in any order, because the index is walked by sorted key and "sound10" would come
    // before "sound2".
    EXPECT_THAT(takeFaults(), testing::UnorderedElementsAreArray(said));
}

TEST(WaveStream, AClipWhoseFileBecameNoFileToReadIsSilentAsOneThatWent) {
    auto rows = brokenFiles(SoundFileBound + 1, clip(2, 1000));
    // This row puts nothing back after the clip is removed, which makes it the plain case of a
    // file that went.
    rows.push_back({"nothing", [](const std::filesystem::path&) {}, ""});
    for (const BrokenFile& row : rows) {
        SCOPED_TRACE(row.name);
        const TemporaryFolder folder;
        const WaveFile wave = writeClip(folder, 2, 1000);
        std::filesystem::remove(wave.path);
        row.make(wave.path);
        WaveStream stream(wave);
        // Four pieces make 1200 frames, so the silent clip also goes round at its 1000 frames.
        const auto heard = readPieces(stream, 300, 4, true);
        EXPECT_EQ(heard.size(), 2 * 1200);
        EXPECT_THAT(heard, testing::Each(0));
        EXPECT_THAT(wave.readSamples(), testing::Each(0));
        EXPECT_EQ(wave.readSamples().size(), 2 * 1000);
    }
}

} // namespace
} // namespace tindral
