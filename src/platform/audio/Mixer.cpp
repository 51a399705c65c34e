/*
 * Plays voices through OpenAL, with a source for a voice and a buffer for a clip. `Follow` runs
 * the whole cycle: it closes channels that are over, adjusts or starts one for each voice, then
 * frees idle music buffers. A voice whose clip is still being decoded gets no channel and is tried
 * again on the next call. In loopback nothing sounds by itself; `Render` pulls the mix.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <list>
#include <utility>

namespace zorbel {
namespace {

/// Clips longer than this are music: decoded in the background, and not kept once nothing plays them.
constexpr float LONG_CLIP_SECONDS = 10;
constexpr size_t MAX_CHANNELS = 128;

class OpenAlMixer : public Mixer {
public:
    OpenAlMixer(ALCdevice* device, ALCcontext* context, bool loopback)
        : device(device), context(context), loopback(loopback) {
        alcMakeContextCurrent(context);
    }

    // Sources go before the buffers they hold, and the context is released before it is destroyed
    // and its device closed. Destroying the futures afterwards waits for any decoding still
    // running in the background.
    ~OpenAlMixer() override {
        for (Channel& channel : channels)
            alDeleteSources(1, &channel.source);
        for (Buffer& buffer : buffers)
            alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Follow(const std::vector<std::shared_ptr<Voice>>& voices) override {
        std::erase_if(channels, [](Channel& channel) { return CloseIfOver(channel); });
        for (const std::shared_ptr<Voice>& voice : voices) {
            const auto channel =
                std::ranges::find(channels, voice, [](const Channel& each) { return each.voice.lock(); });
            if (channel != channels.end())
                Adjust(*channel, *voice);
            else
                Start(voice);
        }
        // Last, so that the channels and the `awaited` marks of this call are up to date.
        buffers.remove_if([this](Buffer& buffer) { return ReleaseIfIdle(buffer); });
    }

    void SetSuspended(bool suspended) override {
        if (loopback)
            return;
        if (suspended)
            alcDevicePauseSOFT(device);
        else
            alcDeviceResumeSOFT(device);
    }

    void Render(int frames, std::vector<float>& samples) override {
        const size_t start = samples.size();
        samples.resize(start + 2 * static_cast<size_t>(frames));
        alcRenderSamplesSOFT(device, samples.data() + start, frames);
    }

private:
    struct Buffer {
        AudioClip clip;
        std::future<StereoSamples> decoding;
        ALuint id = 0;
        // Set when a voice asks for the buffer, and cleared by `ReleaseIfIdle`. It keeps a buffer
        // whose voice has no channel yet.
        bool awaited = false;
    };

    struct Channel {
        ALuint source = 0;
        ALuint buffer = 0;
        std::weak_ptr<Voice> voice;
        bool paused = false;
        bool nearEnd = false;
    };

    /// The device runs a little behind the frames, so a voice that has come to its end is left to ring out.
    static bool CloseIfOver(Channel& channel) {
        const std::shared_ptr<Voice> voice = channel.voice.lock();
        if (voice && !voice->ended)
            return false;
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        // A 2 second clip dropped at 1.95 plays out; dropped at 1, it is cut off at once.
        if (channel.nearEnd && state == AL_PLAYING)
            return false;
        alDeleteSources(1, &channel.source);
        return true;
    }

    static void Adjust(Channel& channel, const Voice& voice) {
        constexpr double NEAR_END_SECONDS = 0.1;
        alSourcef(channel.source, AL_GAIN, std::clamp(voice.volume, 0.f, 1.f));
        alSourcef(channel.source, AL_PITCH, std::max(voice.pitch, 0.f));
        alSourcei(channel.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
        channel.nearEnd = !voice.loop && voice.clip.Length() - voice.position < NEAR_END_SECONDS;
        // Playing a source that already plays would start it over, so only a change is passed on.
        if (channel.paused == voice.paused)
            return;
        channel.paused = voice.paused;
        if (voice.paused)
            alSourcePause(channel.source);
        else
            alSourcePlay(channel.source);
    }

    void Start(const std::shared_ptr<Voice>& voice) {
        const ALuint buffer = BufferOf(voice->clip);
        if (buffer == 0 || channels.size() == MAX_CHANNELS)
            return;
        // Marked as paused so that `Adjust` sees a change and starts the source; a voice that is
        // itself paused stays silent until it resumes.
        Channel& channel = channels.emplace_back(Channel{.buffer = buffer, .voice = voice, .paused = true});
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // If decoding took half a second, the sound joins half a second in at pitch 1, in step
        // with the counted position.
        alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(voice->position));
        Adjust(channel, *voice);
    }

    static bool IsDecoding(const Buffer& buffer) {
        // A deferred decoding reports `deferred`, not `timeout`, so it counts as ready and `get`
        // runs it on the spot.
        return buffer.decoding.valid() &&
               buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    }

    /// 0 while the clip is being decoded, and when it cannot be.
    ALuint BufferOf(const AudioClip& clip) {
        auto buffer = std::ranges::find(buffers, clip, &Buffer::clip);
        if (buffer == buffers.end()) {
            // Loopback decodes on the spot, so its mix does not depend on how fast a thread is.
            const bool inBackground = !loopback && clip.Length() > LONG_CLIP_SECONDS;
            const std::launch launch = inBackground ? std::launch::async : std::launch::deferred;
            buffer = buffers.insert(buffers.end(), {clip, std::async(launch, &AudioClip::Decode, clip)});
        }
        buffer->awaited = true;
        if (buffer->decoding.valid() && !IsDecoding(*buffer)) {
            const StereoSamples samples = buffer->decoding.get();
            // `get` has used up the future, so a failed clip keeps id 0 and is not decoded again
            // while its entry lasts.
            if (samples.values.empty())
                return 0;
            alGenBuffers(1, &buffer->id);
            alBufferData(buffer->id, AL_FORMAT_STEREO16, samples.values.data(),
                         static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
        }
        return buffer->id;
    }

    bool ReleaseIfIdle(Buffer& buffer) {
        // The mark is read first so that it is cleared on each call. A buffer still decoding must
        // stay, as destroying its future would block until the thread is done.
        const bool inUse = std::exchange(buffer.awaited, false) || IsDecoding(buffer) ||
                           std::ranges::find(channels, buffer.id, &Channel::buffer) != channels.end();
        if (inUse || buffer.clip.Length() <= LONG_CLIP_SECONDS)
            return false;
        alDeleteBuffers(1, &buffer.id);
        return true;
    }

    ALCdevice* device;
    ALCcontext* context;
    bool loopback;
    std::list<Buffer> buffers;
    std::vector<Channel> channels;
};

} // namespace

std::unique_ptr<Mixer> Mixer::Open(bool loopback) {
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    // Pairs of a name and a value, closed by the 0 pushed below. `Render` relies on the loopback
    // format being stereo floats.
    std::vector<ALCint> settings = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (loopback)
        settings.insert(settings.end(), {ALC_FREQUENCY, Audio::LOOPBACK_RATE, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    settings.push_back(0);
    ALCcontext* context = alcCreateContext(device, settings.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlMixer>(device, context, loopback);
}

} // namespace zorbel
