/*
 * Opens local video files with FFmpeg and hands out RGBA pictures and 16-bit stereo sound. A Track
 * pairs a demuxer with a decoder for one stream; the picture track stays open between calls, while
 * ReadSound opens a second one for its own use. Open must succeed before NextFrame or Pixels,
 * because it creates the track and the RGBA buffer, and a picture must have been decoded before
 * Pixels converts it. Setup errors leave as exceptions, whereas errors while decoding simply end
 * the stream.
 */
#include "platform/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace zorbel {
namespace {

constexpr int MAX_SIDE = 4096;
// Counts single values, not stereo pairs: 2 * 44,100 * 900 seconds is 79,380,000. ReadSound tests
// it before each frame, so the last frame may go a little beyond it.
constexpr size_t MAX_SOUND_VALUES = size_t{2} * VideoDecoder::SOUND_RATE * 15 * 60;

// FFmpeg's free functions take the address of the pointer; the lambda passes that of its own copy.
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(&pointer); })>;

int Check(int result) {
    if (result >= 0)
        return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(reason);
}

/// Decodes one track of a file, frame by frame.
class Track {
public:
    /// Throws when the file cannot be read; converts to false when it has no track of that type.
    Track(const std::string& path, AVMediaType type) {
        // The file is a download: it may not be a playlist that leads to other files or addresses.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        av_dict_set(&options, "format_whitelist", "mov,matroska", 0);
        AVFormatContext* opened = nullptr;
        // The file prefix keeps a colon in the path from being read as a protocol. On failure
        // FFmpeg frees the context itself, and the options left over are freed before Check can
        // throw.
        const int result = avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &options);
        av_dict_free(&options);
        Check(result);
        file.reset(opened);
        Check(avformat_find_stream_info(opened, nullptr));

        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(opened, type, -1, -1, &codec, 0);
        // A missing track is no error: stream stays null and the object converts to false, which
        // lets a silent video play.
        if (index < 0)
            return;
        stream = opened->streams[index];
        decoder.reset(avcodec_alloc_context3(codec));
        Check(avcodec_parameters_to_context(decoder.get(), stream->codecpar));
        decoder->thread_count = 2;
        Check(avcodec_open2(decoder.get(), codec, nullptr));
    }

    explicit operator bool() const { return stream != nullptr; }
    const AVFrame& Frame() const { return *frame; }

    VideoDecoder::Format PictureFormat() const {
        const double rate = av_q2d(av_guess_frame_rate(file.get(), stream, nullptr));
        // An unknown duration is negative and becomes 0. Where the container gives no frame count,
        // 10 seconds at 29.97 make 299.7, rounded to 300.
        const double seconds = file->duration > 0 ? static_cast<double>(file->duration) / AV_TIME_BASE : 0;
        return {decoder->width, decoder->height, rate,
                stream->nb_frames > 0 ? stream->nb_frames : std::llround(seconds * rate)};
    }

    // Feeds packets until the decoder yields a frame. The swap happens only on success, so after
    // the end Frame still holds the last good picture.
    bool Next() {
        int result = 0;
        while ((result = avcodec_receive_frame(decoder.get(), incoming.get())) == AVERROR(EAGAIN))
            Feed();
        if (result == 0)
            std::swap(frame, incoming);
        return result == 0;
    }

private:
    void Feed() {
        // A failed read, the end of the file included, sends the null packet that drains the
        // decoder. It then gives up its delayed frames and reports the end, which stops the loop
        // in Next.
        if (av_read_frame(file.get(), packet.get()) < 0)
            avcodec_send_packet(decoder.get(), nullptr);
        else if (packet->stream_index == stream->index)
            avcodec_send_packet(decoder.get(), packet.get());
        // Packets of other tracks must be released too, since each read hands over a reference.
        av_packet_unref(packet.get());
    }

    Owned<AVFormatContext, avformat_close_input> file;
    Owned<AVCodecContext, avcodec_free_context> decoder;
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> frame{av_frame_alloc()}, incoming{av_frame_alloc()};
    AVStream* stream = nullptr;
};

class FfmpegDecoder : public VideoDecoder {
public:
    ~FfmpegDecoder() override { sws_freeContext(scaler); }

    Format Open(const char* file) override {
        av_log_set_level(AV_LOG_QUIET);
        path = file;
        if (!pictures.emplace(path, AVMEDIA_TYPE_VIDEO))
            throw std::runtime_error("it has no picture track");
        const Format format = pictures->PictureFormat();
        // The negated comparison also refuses a NaN rate, which an unknown rate of 0/0 yields.
        if (format.width > MAX_SIDE || format.height > MAX_SIDE || !(format.framesPerSecond > 0))
            throw std::runtime_error("its size or frame rate is out of range");
        rgba->format = AV_PIX_FMT_RGBA;
        rgba->width = format.width;
        rgba->height = format.height;
        Check(av_frame_get_buffer(rgba.get(), 0));
        return format;
    }

    std::vector<std::int16_t> ReadSound() override {
        // A track of its own has its own file position, so reading all the sound does not move the
        // pictures on.
        Track track(path, AVMEDIA_TYPE_AUDIO);
        const Owned<SwrContext, swr_free> resampler(swr_alloc());
        const Owned<AVFrame, av_frame_free> stereo(av_frame_alloc());
        std::vector<std::int16_t> values;
        while (track && values.size() < MAX_SOUND_VALUES && track.Next()) {
            // Unref clears the format fields as well, so they are set again each round; with no
            // buffer attached, the conversion allocates one that fits.
            av_frame_unref(stereo.get());
            av_channel_layout_default(&stereo->ch_layout, 2);
            stereo->format = AV_SAMPLE_FMT_S16;
            stereo->sample_rate = SOUND_RATE;
            // The first call sets up the resampler from both frames. A later change of input
            // format is an error, which ends the sound but keeps what was read.
            if (swr_convert_frame(resampler.get(), stereo.get(), &track.Frame()) < 0)
                break;
            // Packed samples put both channels in data[0], so 1,024 samples give 2,048 values.
            const auto* first = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
            values.insert(values.end(), first, first + std::ptrdiff_t{2} * stereo->nb_samples);
        }
        return values;
    }

    bool NextFrame() override { return pictures->Next(); }

    const std::uint8_t* Pixels(int& stride) override {
        const AVFrame& frame = pictures->Frame();
        // Reuses the scaler while the parameters match and replaces it when they change, so
        // pictures that change size midway still fit the buffer made in Open.
        scaler =
            sws_getCachedContext(scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                 rgba->width, rgba->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (scaler)
            sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, rgba->data, rgba->linesize);
        stride = rgba->linesize[0];
        return rgba->data[0];
    }

private:
    std::string path;
    std::optional<Track> pictures;
    Owned<AVFrame, av_frame_free> rgba{av_frame_alloc()};
    SwsContext* scaler = nullptr;
};

} // namespace
} // namespace zorbel

zorbel::VideoDecoder* ZorbelCreateVideoDecoder() {
    return new zorbel::FfmpegDecoder;
}
