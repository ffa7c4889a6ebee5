#include "engine/audio/AudioOutput.h"

#include "base/Clock.h"
#include "engine/audio/AudioMixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace tindral {
namespace {

constexpr int RecordingRate = 44100;
constexpr int RecordingChannels = 2;
/// Rendered between refills of the streams: even at the highest pitch it takes less than their rings hold. The device
/// mixes in pieces of 1024 frames from the start of each call, so a whole number of them is heard just as one call.
constexpr int RecordingStep = 4 * 1024;
/// Some 100 minutes of the output: far longer than any check records, and within what a WAV header can count.
constexpr std::size_t RecordingBound = std::size_t{1} << 30;

/// A stream's ring holds two seconds at the clip's own pitch, in buffers of half a second, refilled ten times a second:
/// one stream holds some 350 KiB instead of a whole piece of music.
constexpr int StreamBuffers = 4;
constexpr auto RefillPeriod = std::chrono::milliseconds(100);
constexpr int MostFramesPerStreamBuffer = 24000;

std::string headerOf(const WaveFile& wave) {
    std::ostringstream header;
    wave.writeHeader(header);
    return std::move(header).str();
}

std::size_t framesPerStreamBuffer(const WaveFile& wave) {
    return static_cast<std::size_t>(std::clamp(wave.sampleRate / 2, 1, MostFramesPerStreamBuffer));
}

ALint stateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

/// The device and its current context, with the objects that all sources share.
struct AudioOutput::Library {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    ALuint mutingFilter = 0;
    ALuint pitchEffect = 0;

    static std::unique_ptr<Library> open(ALCdevice* device, const ALCint* attributes) {
        auto library = std::make_unique<Library>();
        library->device.reset(device);
        if (device != nullptr)
            library->context.reset(alcCreateContext(device, attributes));
        if (!library->context || alcMakeContextCurrent(library->context.get()) == ALC_FALSE)
            return nullptr;

        alGenFilters(1, &library->mutingFilter);
        alFilteri(library->mutingFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        alFilterf(library->mutingFilter, AL_LOWPASS_GAIN, 0);
        alGenEffects(1, &library->pitchEffect);
        alEffecti(library->pitchEffect, AL_EFFECT_TYPE, AL_EFFECT_PITCH_SHIFTER);
        return library;
    }
};

AudioOutput::AudioOutput(std::unique_ptr<Library> library) : m_library(std::move(library)) {}

std::unique_ptr<AudioOutput> AudioOutput::openDevice() {
    auto library = Library::open(alcOpenDevice(nullptr), nullptr);
    if (!library)
        return nullptr;
    std::unique_ptr<AudioOutput> output(new AudioOutput(std::move(library)));
    output->m_refiller =
        std::jthread([output = output.get()](const std::stop_token& stop) { output->keepStreaming(stop); });
    return output;
}

std::unique_ptr<AudioOutput> AudioOutput::openFile(const std::filesystem::path& path) {
    constexpr std::array<ALCint, 7> Attributes{ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_STEREO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_SHORT_SOFT,
                                               ALC_FREQUENCY,
                                               RecordingRate,
                                               0};
    Recording recording{
        {path, RecordingChannels, RecordingRate}, files::KeptFile(path, {.bound = RecordingBound}), Clock::time()};
    // Made whole, so that what stood at its name (a FIFO, a link) is replaced rather than written into.
    const bool made = recording.file.replace(headerOf(recording.wave));
    auto library = made ? Library::open(alcLoopbackOpenDeviceSOFT(nullptr), Attributes.data()) : nullptr;
    if (!library)
        return nullptr;

    std::unique_ptr<AudioOutput> output(new AudioOutput(std::move(library)));
    output->m_recording = std::move(recording);
    return output;
}

AudioOutput::~AudioOutput() {
    if (m_refiller.joinable()) {
        m_refiller.request_stop();
        m_refiller.join();
    }
    if (m_recording) {
        recordUntilNow();
        m_recording->file.writeAt(0, headerOf(m_recording->wave));
    }
    for (const auto& [playback, source] : m_sources)
        alDeleteSources(1, &source);
    for (const auto& [group, slot] : m_pitchShifters)
        alDeleteAuxiliaryEffectSlots(1, &slot);
    for (const auto& [path, buffer] : m_buffers)
        alDeleteBuffers(1, &buffer);
    for (const auto& [playback, stream] : m_streams)
        alDeleteBuffers(static_cast<ALsizei>(stream.buffers.size()), stream.buffers.data());
    alDeleteEffects(1, &m_library->pitchEffect);
    alDeleteFilters(1, &m_library->mutingFilter);
    alcMakeContextCurrent(nullptr);
}

AudioOutput::Playback AudioOutput::start(const WaveFile& wave, const Settings& settings) {
    const std::scoped_lock lock(m_mutex);
    const Playback playback = ++m_lastPlayback;
    if (const auto source = takeSource()) {
        m_sources.emplace(playback, *source);
        if (wave.seconds() > streamedFrom) {
            alSourcei(*source, AL_BUFFER, 0);
            startStream(playback, *source, wave, settings.loop);
        } else {
            alSourcei(*source, AL_BUFFER, static_cast<ALint>(bufferOf(wave)));
        }
        // Stereo music goes to the speakers as it was mixed, not through a model of a room.
        alSourcei(*source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        changeSource(playback, settings);
        alSourcePlay(*source);
    }
    return playback;
}

void AudioOutput::change(Playback playback, const Settings& settings) {
    const std::scoped_lock lock(m_mutex);
    changeSource(playback, settings);
}

void AudioOutput::changeSource(Playback playback, const Settings& settings) {
    const auto source = sourceOf(playback);
    if (!source)
        return;
    alSourcef(*source, AL_GAIN, settings.gain);
    alSourcef(*source, AL_PITCH, settings.pitch);
    // A stream goes round to its start by itself: looping its source would repeat only the buffers it holds.
    const auto stream = m_streams.find(playback);
    if (stream != m_streams.end())
        stream->second.loop = settings.loop;
    alSourcei(*source, AL_LOOPING, settings.loop && stream == m_streams.end() ? AL_TRUE : AL_FALSE);

    // A shifted source is heard through the shifter alone; any other bypasses it, since it smears attacks.
    const bool shifted = settings.group != nullptr && settings.group->pitchShift() != 1;
    const Name slot = shifted ? pitchShifterOf(*settings.group) : AL_EFFECTSLOT_NULL;
    alSourcei(*source, AL_DIRECT_FILTER, shifted ? static_cast<ALint>(m_library->mutingFilter) : AL_FILTER_NULL);
    alSource3i(*source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(slot), 0, AL_FILTER_NULL);
}

void AudioOutput::setPaused(Playback playback, bool paused) {
    const std::scoped_lock lock(m_mutex);
    const auto source = sourceOf(playback);
    if (source && paused)
        alSourcePause(*source);
    else if (source && stateOf(*source) == AL_PAUSED)
        alSourcePlay(*source);
}

void AudioOutput::stop(Playback playback) {
    const std::scoped_lock lock(m_mutex);
    if (const auto source = sourceOf(playback))
        alSourceStop(*source);
    endStream(playback);
}

/// A source that has finished, else a new one, else none: the sound then goes unheard.
std::optional<AudioOutput::Name> AudioOutput::takeSource() {
    recordUntilNow();
    // A stream that has run dry is stopped too, but goes on once it is refilled.
    for (auto entry = m_sources.begin(); entry != m_sources.end(); ++entry)
        if (stateOf(entry->second) == AL_STOPPED && !m_streams.contains(entry->first))
            return m_sources.extract(entry).mapped();

    Name source = 0;
    alGenSources(1, &source);
    return source != 0 ? std::optional(source) : std::nullopt;
}

std::optional<AudioOutput::Name> AudioOutput::sourceOf(Playback playback) {
    recordUntilNow();
    const auto found = m_sources.find(playback);
    return found == m_sources.end() ? std::nullopt : std::optional(found->second);
}

AudioOutput::Name AudioOutput::bufferOf(const WaveFile& wave) {
    Name& buffer = m_buffers[wave.path];
    if (buffer == 0) {
        const auto samples = wave.readSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), wave.sampleRate);
    }
    return buffer;
}

void AudioOutput::startStream(Playback playback, Name source, const WaveFile& wave, bool loop) {
    Stream& stream = m_streams.try_emplace(playback, Stream{WaveStream(wave), {}, {}, loop}).first->second;
    stream.buffers.resize(StreamBuffers);
    alGenBuffers(StreamBuffers, stream.buffers.data());
    stream.spare = stream.buffers;
    while (!stream.spare.empty() && fill(stream, source))
        ;
}

/// Queues the next piece of the clip in a spare buffer; false at the end of a clip that is not looped.
bool AudioOutput::fill(Stream& stream, Name source) {
    const WaveFile& wave = stream.reader.wave();
    const std::size_t wanted = framesPerStreamBuffer(wave);
    m_streamSamples.resize(wanted * static_cast<std::size_t>(wave.channels));
    const std::size_t frames = stream.reader.read(m_streamSamples, stream.loop);
    if (frames == 0)
        return false;
    const Name buffer = stream.spare.back();
    stream.spare.pop_back();
    alBufferData(buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, m_streamSamples.data(),
                 static_cast<ALsizei>(frames * static_cast<std::size_t>(wave.channels) * sizeof(std::int16_t)),
                 wave.sampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
    return frames == wanted;
}

void AudioOutput::refillStreams() {
    for (auto entry = m_streams.begin(); entry != m_streams.end();) {
        auto& [playback, stream] = *entry;
        const Name source = m_sources.at(playback);
        ALint processed = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            Name buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            stream.spare.push_back(buffer);
        }
        while (!stream.spare.empty() && fill(stream, source))
            ;
        ALint queued = 0;
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        if (stateOf(source) == AL_STOPPED && queued == 0) {
            ++entry;
            endStream(playback);
            continue;
        }
        // Only a machine too busy for the ring stops a stream that is not over: it goes on after a gap.
        if (stateOf(source) == AL_STOPPED)
            alSourcePlay(source);
        ++entry;
    }
}

void AudioOutput::keepStreaming(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        refillStreams();
        m_wake.wait_for(lock, stop, RefillPeriod, [] { return false; });
    }
}

/// Takes the stream's buffers off its source, which is left for another playback.
void AudioOutput::endStream(Playback playback) {
    const auto found = m_streams.find(playback);
    if (found == m_streams.end())
        return;
    const Name source = m_sources.at(playback);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteBuffers(static_cast<ALsizei>(found->second.buffers.size()), found->second.buffers.data());
    m_streams.erase(found);
}

AudioOutput::Name AudioOutput::pitchShifterOf(const AudioMixerGroup& group) {
    constexpr float SemitonesPerOctave = 12;
    constexpr float CentsPerSemitone = 100;
    // The effect's peaks come out some 1.6 times as high as they went in.
    constexpr float ShifterGain = 0.6F;

    Name& slot = m_pitchShifters[&group];
    if (slot == 0) {
        alGenAuxiliaryEffectSlots(1, &slot);
        alAuxiliaryEffectSlotf(slot, AL_EFFECTSLOT_GAIN, ShifterGain);
    }

    const float semitones = SemitonesPerOctave * std::log2(group.pitchShift());
    const float coarse = std::round(semitones);
    const Name effect = m_library->pitchEffect;
    alEffecti(effect, AL_PITCH_SHIFTER_COARSE_TUNE, static_cast<ALint>(coarse));
    alEffecti(effect, AL_PITCH_SHIFTER_FINE_TUNE, static_cast<ALint>((semitones - coarse) * CentsPerSemitone));
    alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
    return slot;
}

/// Runs before every change, so that each is heard at the game time at which it was made.
void AudioOutput::recordUntilNow() {
    if (!m_recording)
        return;
    const auto due = std::llround((Clock::time() - m_recording->startTime) * RecordingRate) - m_recording->rendered;
    if (due <= 0)
        return;
    m_recording->rendered += due;

    // Streams are refilled as the rendering reaches them, so that what is heard depends on the game's clock alone.
    std::vector<char> bytes(std::min<std::int64_t>(due, RecordingStep) * RecordingChannels * sizeof(std::int16_t));
    for (auto left = due; left > 0;) {
        const auto frames = std::min<std::int64_t>(left, RecordingStep);
        refillStreams();
        alcRenderSamplesSOFT(m_library->device.get(), bytes.data(), static_cast<ALCsizei>(frames));
        // The output goes on past a failed write, which the header leaves out.
        if (m_recording->file.append({bytes.data(), frames * RecordingChannels * sizeof(std::int16_t)}))
            m_recording->wave.frames += static_cast<std::uint32_t>(frames);
        left -= frames;
    }
}

} // namespace tindral
