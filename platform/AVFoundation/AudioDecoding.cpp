#include "AVFoundation/AudioDecoding.h"

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include "AVFoundation/FormatInput.h"

namespace platform::detail {

namespace {
struct DecoderFree {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct ResamplerFree {
    void operator()(SwrContext* context) const { swr_free(&context); }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// Converts decoded frames to AudioFormat, dropping what lies before the start.
class Converter {
public:
    Converter(AVCodecContext& decoder, std::int64_t skipFrames) : skip_(skipFrames) {
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, AudioFormat::channels);
        SwrContext* made = nullptr;
        if (swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_FLT, AudioFormat::sampleRate, &decoder.ch_layout,
                                decoder.sample_fmt, decoder.sample_rate, 0, nullptr) == 0 &&
            swr_init(made) == 0) {
            resampler_.reset(made);
        } else {
            swr_free(&made);
        }
    }

    bool isReady() const { return resampler_ != nullptr; }

    // Appends the frame's samples (none flushes what the resampler holds back).
    void append(const AVFrame* frame, std::vector<float>& samples) {
        const int input = frame ? frame->nb_samples : 0;
        const int room = swr_get_out_samples(resampler_.get(), input);
        if (room <= 0) return;
        std::vector<float> converted(static_cast<std::size_t>(room) * AudioFormat::channels);
        auto* out = reinterpret_cast<std::uint8_t*>(converted.data());
        const auto** in = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
        const int made = swr_convert(resampler_.get(), &out, room, in, input);
        if (made <= 0) return;
        const std::int64_t dropped = std::min<std::int64_t>(skip_, made);
        skip_ -= dropped;
        samples.insert(samples.end(), converted.begin() + dropped * AudioFormat::channels,
                       converted.begin() + static_cast<std::ptrdiff_t>(made) * AudioFormat::channels);
    }

private:
    std::unique_ptr<SwrContext, ResamplerFree> resampler_;
    std::int64_t skip_;
};
}  // namespace

std::optional<std::vector<float>> decodeAudioTrack(const std::filesystem::path& path, double fromSeconds) {
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, path.c_str(), nullptr, nullptr) < 0) return std::nullopt;
    const std::unique_ptr<AVFormatContext, InputCloser> input(opened);
    if (avformat_find_stream_info(input.get(), nullptr) < 0) return std::nullopt;
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream < 0 || !codec) return std::nullopt;

    const std::unique_ptr<AVCodecContext, DecoderFree> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), input->streams[stream]->codecpar) < 0 ||
        avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        return std::nullopt;
    }
    // Decoding from the start and dropping the samples before `fromSeconds` is exact and costs little for the
    // short clips the app plays.
    Converter converter(*decoder, static_cast<std::int64_t>(std::max(0.0, fromSeconds) * AudioFormat::sampleRate));
    if (!converter.isReady()) return std::nullopt;

    std::vector<float> samples;
    const std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    const std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    const auto drain = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            converter.append(frame.get(), samples);
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(decoder.get(), packet.get()) == 0) drain();
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(decoder.get(), nullptr);
    drain();
    converter.append(nullptr, samples);
    return samples;
}

}  // namespace platform::detail
