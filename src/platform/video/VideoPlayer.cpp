/*
 * Drives one video from a request to its last picture, one game frame at a time. Prepare only
 * raises a flag; the next OnFrame opens the file and shows picture 0, and later frames advance by
 * counting game steps. The sound runs as a separate voice whose position is not consulted here. An
 * existing decoder means prepared, and a failed opening ends in the same Stop as a request to
 * close.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/audio/Voice.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoDecoder.h"

#include <dlfcn.h>

#include <filesystem>

namespace zorbel {

COMPONENT(VideoPlayer);

namespace {

constexpr std::string_view MODULE_NAME = "zorbel-video.so";
constexpr std::string_view FILE_SCHEME = "file://";

/// The module lies beside the program, or in its own library folder once installed. It is never unloaded.
std::unique_ptr<VideoDecoder> CreateDecoder() {
    // Starting from the executable's own link keeps the search independent of the working
    // directory.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::filesystem::path file = folder / MODULE_NAME;
    if (!std::filesystem::exists(file))
        file = folder / "../lib/zorbel" / MODULE_NAME;
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = library ? dlsym(library, "ZorbelCreateVideoDecoder") : nullptr;
    // When dlopen fails, dlsym is skipped, so dlerror still holds the reason for the first
    // failure.
    if (!entry)
        throw std::runtime_error(dlerror());
    return std::unique_ptr<VideoDecoder>(reinterpret_cast<decltype(&ZorbelCreateVideoDecoder)>(entry)());
}

} // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    Stop();
    preparing = true;
}

void VideoPlayer::Play() {
    if (atEnd || !IsPrepared())
        Prepare();
    // Set after Prepare, whose Stop clears it; the flag then waits until the decoder exists.
    playing = true;
}

void VideoPlayer::Pause() {
    playing = false;
    if (voice)
        voice->paused = true;
}

void VideoPlayer::Stop() {
    decoder.reset();
    voice.reset();
    sound = {};
    frame = steps = 0;
    preparing = playing = atEnd = false;
}

void VideoPlayer::OnFrame() {
    if (preparing)
        FinishPreparing();
    else if (IsPlaying())
        Advance();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::FinishPreparing() {
    preparing = false;
    try {
        OpenFile();
    } catch (const std::runtime_error& error) {
        // Drops a half-opened decoder before listeners hear of the failure, so they find the
        // player unprepared.
        Stop();
        Log::Warning("Cannot play the video {}: {}", url, error.what());
        errorReceived.Raise(error.what());
        return;
    }
    prepareCompleted.Raise();
}

void VideoPlayer::OpenFile() {
    decoder = CreateDecoder();
    const std::string path = url.starts_with(FILE_SCHEME) ? url.substr(FILE_SCHEME.size()) : url;
    const VideoDecoder::Format format = decoder->Open(path.c_str());
    if (!decoder->NextFrame())
        throw std::runtime_error("it has no readable picture");
    framesPerSecond = format.framesPerSecond;
    // One picture has already been read, so a file that reports 0 still counts 1.
    frameCount = std::max<std::int64_t>(format.frameCount, 1);
    sound = AudioClip::FromSamples(path, {VideoDecoder::SOUND_RATE, decoder->ReadSound()});
    picture = Texture(format.width, format.height, Texture::Format::Rgba);
    if (target)
        target->texture = picture;
    ShowPicture();
}

void VideoPlayer::Advance() {
    if (!voice)
        voice = Voice::Start(sound);
    voice->paused = false;
    voice->volume = muted ? 0 : 1;

    // At 30 pictures and 60 game frames a second, step 5 gives 2.5, which is cut to picture 2.
    const auto due =
        static_cast<std::int64_t>(static_cast<double>(++steps) * framesPerSecond / Time::FRAMES_PER_SECOND);
    const std::int64_t shown = frame;
    // Pictures that are overdue are decoded but not converted; only the last one reached is
    // uploaded.
    while (frame < due && !atEnd) {
        atEnd = !decoder->NextFrame();
        frame += atEnd ? 0 : 1;
    }
    if (frame != shown)
        ShowPicture();
    if (atEnd) {
        // The decoder stays open, so the last picture remains, and atEnd makes the next Play
        // prepare again.
        Pause();
        ended.Raise();
    }
}

void VideoPlayer::ShowPicture() {
    int stride = 0;
    const std::uint8_t* pixels = decoder->Pixels(stride);
    picture.Update(0, 0, picture.Width(), picture.Height(), pixels, stride);
}

} // namespace zorbel
