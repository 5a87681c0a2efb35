/*
 * Decodes a file's best audio stream from its beginning to its end and gathers the result as
 * interleaved floats. Packets go from the demuxer to the decoder, the decoder's frames go through
 * Converter, and Converter resamples them and discards those before the requested start. At the
 * end of the file the decoder is emptied first and the resampler second, because the decoder's
 * last frames still have to pass through the resampler.
 */
#include "AVFoundation/AudioDecoding.h"

#include <algorithm>

#include "AVFoundation/FFmpegLibraries.h"

namespace platform::detail {

namespace {
// Converts decoded frames to AudioFormat, dropping what lies before the start.
class Converter {
public:
    Converter(const FFmpeg& ffmpeg, AVCodecContext& decoder, std::int64_t skipFrames)
        : ffmpeg_(ffmpeg), resampler_(nullptr, {&ffmpeg}), skip_(skipFrames) {
        AVChannelLayout stereo;
        ffmpeg.av_channel_layout_default(&stereo, AudioFormat::channels);
        SwrContext* made = nullptr;
        // The output format comes first in the arguments, then the input format taken from the
        // opened decoder.
        if (ffmpeg.swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_FLT, AudioFormat::sampleRate,
                                       &decoder.ch_layout, decoder.sample_fmt, decoder.sample_rate, 0,
                                       nullptr) == 0 &&
            ffmpeg.swr_init(made) == 0) {
            resampler_.reset(made);
        } else {
            // The context may exist even though its initialisation failed, so it is freed here;
            // resampler_ stays null, which is what isReady reports.
            ffmpeg.swr_free(&made);
        }
    }

    bool isReady() const { return resampler_ != nullptr; }

    // Appends the frame's samples (none flushes what the resampler holds back).
    void append(const AVFrame* frame, std::vector<float>& samples) {
        const int input = frame ? frame->nb_samples : 0;
        // This is an upper bound that includes samples the resampler still holds, so the buffer is
        // sized by it but only the `made` frames are kept.
        const int room = ffmpeg_.swr_get_out_samples(resampler_.get(), input);
        if (room <= 0) return;
        std::vector<float> converted(static_cast<std::size_t>(room) * AudioFormat::channels);
        auto* out = reinterpret_cast<std::uint8_t*>(converted.data());
        const auto** in = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
        const int made = ffmpeg_.swr_convert(resampler_.get(), &out, room, in, input);
        if (made <= 0) return;
        // The skip counts frames of two floats each. With 1000 left to skip and 1024 made, 1000
        // are dropped, 24 frames (48 floats) are appended, and later calls keep everything.
        const std::int64_t dropped = std::min<std::int64_t>(skip_, made);
        skip_ -= dropped;
        samples.insert(samples.end(), converted.begin() + dropped * AudioFormat::channels,
                       converted.begin() + static_cast<std::ptrdiff_t>(made) * AudioFormat::channels);
    }

private:
    const FFmpeg& ffmpeg_;
    Resampler resampler_;
    // Frames still to drop, counted after resampling: a start at 1.5 s gives 1.5 * 48000 = 72000,
    // whatever the file's own rate.
    std::int64_t skip_;
};
}  // namespace

std::optional<std::vector<float>> decodeAudioTrack(const std::filesystem::path& path, double fromSeconds) {
    const auto loaded = loadOnce<FFmpeg>();
    if (!std::holds_alternative<const FFmpeg*>(loaded)) return std::nullopt;
    const FFmpeg& ffmpeg = *std::get<const FFmpeg*>(loaded);
    auto opened = openDecodingStream(ffmpeg, path, AVMEDIA_TYPE_AUDIO);
    if (!opened) return std::nullopt;
    AVCodecContext& decoder = *opened->decoder;
    // Decoding from the start and dropping the samples before `fromSeconds` is exact and costs little for the
    // short clips the app plays.
    Converter converter(ffmpeg, decoder,
                        static_cast<std::int64_t>(std::max(0.0, fromSeconds) * AudioFormat::sampleRate));
    if (!converter.isReady()) return std::nullopt;

    std::vector<float> samples;
    const OwnedPacket packet(ffmpeg.av_packet_alloc(), {&ffmpeg});
    const OwnedFrame frame(ffmpeg.av_frame_alloc(), {&ffmpeg});
    const auto drain = [&] {
        while (ffmpeg.avcodec_receive_frame(&decoder, frame.get()) == 0) {
            converter.append(frame.get(), samples);
            ffmpeg.av_frame_unref(frame.get());
        }
    };
    while (ffmpeg.av_read_frame(opened->input.get(), packet.get()) >= 0) {
        // Packets of other streams are passed over, and one the decoder refuses is skipped without
        // ending the decoding. Draining after each accepted packet makes room for the next.
        if (packet->stream_index == opened->stream && ffmpeg.avcodec_send_packet(&decoder, packet.get()) == 0) {
            drain();
        }
        ffmpeg.av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that no more input comes, so it releases the frames it was
    // holding back.
    ffmpeg.avcodec_send_packet(&decoder, nullptr);
    drain();
    converter.append(nullptr, samples);
    // A start beyond the end of the sound gives an empty vector, not none.
    return samples;
}

}  // namespace platform::detail
