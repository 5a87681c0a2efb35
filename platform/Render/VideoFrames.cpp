/*
 * Turns a file and a time into a Cairo surface with the video frame shown then. Each file's
 * decoder keeps its place in the stream: a request first checks the frame already shown, seeks if
 * the time lies behind or far ahead, then decodes until a frame lasts past that time. Frames of
 * one size are converted into the same surface until a seek drops it, so a returned surface must
 * be used before the next request for its file.
 */
#include "Render/VideoFrames.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "AVFoundation/FFmpegLibraries.h"
#include "ImageIO/SwscaleLibrary.h"

namespace platform::render {

namespace {
using detail::FFmpeg;
using detail::Swscale;

struct ScalerRelease {
    const Swscale* swscale;
    void operator()(SwsContext* scaler) const { swscale->sws_freeContext(scaler); }
};

using Pixels = std::vector<std::uint8_t>;

// A surface for a decoded frame, its pixels followed by a spare row: swscale's vector code converts whole blocks of
// pixels and writes past the end of the last row. The surface owns its pixels; none when memory runs out.
SurfacePtr makeFrameSurface(int width, int height) {
    // Cairo tells user data apart by the key's address, so the key is static.
    static const cairo_user_data_key_t pixelsKey{};
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
    auto pixels = std::make_unique<Pixels>(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height + 1));
    SurfacePtr surface(cairo_image_surface_create_for_data(pixels->data(), CAIRO_FORMAT_RGB24, width, height, stride));
    const auto release = [](void* owned) { delete static_cast<Pixels*>(owned); };
    // Cairo takes the pixels over only when this succeeds. On failure `pixels` still frees them,
    // after the surface, which is declared later and so destroyed first.
    if (cairo_surface_set_user_data(surface.get(), &pixelsKey, pixels.get(), release) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    pixels.release();
    return surface;
}
}  // namespace

// One open video. `shown_` covers the times from `shownTime_` up to but not including `nextTime_`,
// and once `ended_` is set it stands for every later time too.
class VideoFrames::Decoder {
public:
    // None when FFmpeg cannot be loaded or the file holds no video it can decode.
    static std::unique_ptr<Decoder> open(const std::filesystem::path& file) {
        const auto ffmpeg = loadOnce<FFmpeg>();
        const auto swscale = loadOnce<Swscale>();
        if (!std::holds_alternative<const FFmpeg*>(ffmpeg) || !std::holds_alternative<const Swscale*>(swscale)) {
            return nullptr;
        }
        auto opened = detail::openDecodingStream(*std::get<const FFmpeg*>(ffmpeg), file, AVMEDIA_TYPE_VIDEO);
        if (!opened) return nullptr;
        return std::unique_ptr<Decoder>(
            new Decoder(*std::get<const FFmpeg*>(ffmpeg), *std::get<const Swscale*>(swscale), std::move(*opened)));
    }

    cairo_surface_t* frameAt(double seconds) {
        constexpr double farAhead = 2;
        if (shown_ && seconds >= shownTime_ && (seconds < nextTime_ || ended_)) return shown_.get();
        // With the frame of 10 s shown, a request for 11.5 s decodes the frames in between, while
        // 12.5 s or 9 s seeks.
        if (!shown_ || seconds < shownTime_ || seconds > shownTime_ + farAhead) seekBefore(seconds);
        while (!ended_) {
            if (!decodeNext()) {
                ended_ = true;
                break;
            }
            // A frame from 1.00 to 1.04 does not reach 1.05, so another is decoded; the loop stops
            // at the first frame that ends after the time asked for.
            if (nextTime_ > seconds) break;
        }
        return shown_.get();
    }

private:
    Decoder(const FFmpeg& ffmpeg, const Swscale& swscale, detail::DecodingStream opened)
        : ffmpeg_(ffmpeg),
          swscale_(swscale),
          input_(std::move(opened.input)),
          decoder_(std::move(opened.decoder)),
          frame_(ffmpeg.av_frame_alloc(), {&ffmpeg}),
          packet_(ffmpeg.av_packet_alloc(), {&ffmpeg}),
          scaler_(nullptr, {&swscale}),
          stream_(opened.stream),
          timeBase_(av_q2d(input_->streams[stream_]->time_base)) {}

    void seekBefore(double seconds) {
        // Seeking counts in the stream's own ticks: with a time base of 1/90000, 2.5 s is about
        // 225000. The backward flag picks a key frame at or before it, from which `frameAt`
        // decodes onward.
        const auto timestamp = static_cast<std::int64_t>(std::max(0.0, seconds) / timeBase_);
        ffmpeg_.av_seek_frame(input_.get(), stream_, timestamp, AVSEEK_FLAG_BACKWARD);
        // Frames buffered from the old position must go, and a decoder that was drained accepts
        // packets again only after a flush.
        ffmpeg_.avcodec_flush_buffers(decoder_.get());
        shown_.reset();
        shownTime_ = nextTime_ = -1;
        ended_ = false;
        draining_ = false;
    }

    // Decodes the next frame into the surface shown; false at the end of the stream.
    bool decodeNext() {
        for (;;) {
            const int received = ffmpeg_.avcodec_receive_frame(decoder_.get(), frame_.get());
            if (received == 0) {
                show(*frame_);
                return true;
            }
            if (received == AVERROR_EOF) return false;
            // No more input can follow the draining packet, so any other failure ends the stream
            // here instead of looping for ever.
            if (draining_) return false;
            if (ffmpeg_.av_read_frame(input_.get(), packet_.get()) < 0) {
                // The null packet marks the end of input; the decoder then gives out the frames it
                // was still holding back.
                ffmpeg_.avcodec_send_packet(decoder_.get(), nullptr);
                draining_ = true;
                continue;
            }
            if (packet_->stream_index == stream_) ffmpeg_.avcodec_send_packet(decoder_.get(), packet_.get());
            ffmpeg_.av_packet_unref(packet_.get());
        }
    }

    void show(const AVFrame& frame) {
        // A frame without a timestamp starts where the one before it ended; one without a duration
        // is taken to last 1/30 s.
        const double time = frame.best_effort_timestamp == AV_NOPTS_VALUE
                                ? nextTime_
                                : static_cast<double>(frame.best_effort_timestamp) * timeBase_;
        const double length = frame.pkt_duration > 0 ? static_cast<double>(frame.pkt_duration) * timeBase_ : 1.0 / 30;
        if (!shown_ || cairo_image_surface_get_width(shown_.get()) != frame.width ||
            cairo_image_surface_get_height(shown_.get()) != frame.height) {
            shown_ = makeFrameSurface(frame.width, frame.height);
        }
        if (!shown_) return ffmpeg_.av_frame_unref(frame_.get());
        // sws_getCachedContext either returns the context it is given or frees it and makes
        // another, so the pointer lets go of it first to avoid freeing it twice.
        scaler_.reset(swscale_.sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                                    static_cast<AVPixelFormat>(frame.format), frame.width,
                                                    frame.height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr,
                                                    nullptr));
        cairo_surface_flush(shown_.get());
        std::uint8_t* planes[] = {cairo_image_surface_get_data(shown_.get())};
        const int strides[] = {cairo_image_surface_get_stride(shown_.get())};
        swscale_.sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
        cairo_surface_mark_dirty(shown_.get());
        shownTime_ = time;
        nextTime_ = time + length;
        ffmpeg_.av_frame_unref(frame_.get());
    }

    const FFmpeg& ffmpeg_;
    const Swscale& swscale_;
    detail::FormatInput input_;
    detail::CodecContext decoder_;
    detail::OwnedFrame frame_;
    detail::OwnedPacket packet_;
    std::unique_ptr<SwsContext, ScalerRelease> scaler_;
    SurfacePtr shown_;
    int stream_;
    // Its initialiser reads `input_` and `stream_`, so it has to stay declared after both.
    double timeBase_;
    double shownTime_ = -1;
    double nextTime_ = -1;
    bool ended_ = false;
    bool draining_ = false;
};

VideoFrames::VideoFrames() = default;
VideoFrames::~VideoFrames() = default;

cairo_surface_t* VideoFrames::frameAt(const std::filesystem::path& file, double seconds) {
    auto found = decoders_.find(file);
    // A file that cannot be opened is kept as a null decoder, so later requests return none
    // without trying it again.
    if (found == decoders_.end()) found = decoders_.emplace(file, Decoder::open(file)).first;
    return found->second ? found->second->frameAt(seconds) : nullptr;
}

}  // namespace platform::render
