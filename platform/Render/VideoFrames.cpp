#include "Render/VideoFrames.h"

#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace platform::render {

namespace {
struct InputCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecCloser {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameRelease {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketRelease {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerRelease {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
}  // namespace

class VideoFrames::Decoder {
public:
    static std::unique_ptr<Decoder> open(const std::filesystem::path& file) {
        AVFormatContext* opened = nullptr;
        if (avformat_open_input(&opened, file.c_str(), nullptr, nullptr) < 0) return nullptr;
        std::unique_ptr<AVFormatContext, InputCloser> input(opened);
        if (avformat_find_stream_info(input.get(), nullptr) < 0) return nullptr;
        const AVCodec* codec = nullptr;
        const int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (stream < 0 || !codec) return nullptr;
        std::unique_ptr<AVCodecContext, CodecCloser> decoder(avcodec_alloc_context3(codec));
        if (!decoder || avcodec_parameters_to_context(decoder.get(), input->streams[stream]->codecpar) < 0 ||
            avcodec_open2(decoder.get(), codec, nullptr) < 0) {
            return nullptr;
        }
        auto made = std::unique_ptr<Decoder>(new Decoder());
        made->input_ = std::move(input);
        made->decoder_ = std::move(decoder);
        made->stream_ = stream;
        made->timeBase_ = av_q2d(made->input_->streams[stream]->time_base);
        return made;
    }

    cairo_surface_t* frameAt(double seconds) {
        constexpr double farAhead = 2;
        if (shown_ && seconds >= shownTime_ && (seconds < nextTime_ || ended_)) return shown_.get();
        if (!shown_ || seconds < shownTime_ || seconds > shownTime_ + farAhead) seekBefore(seconds);
        while (!ended_) {
            if (!decodeNext()) {
                ended_ = true;
                break;
            }
            if (nextTime_ > seconds) break;
        }
        return shown_.get();
    }

private:
    Decoder() : frame_(av_frame_alloc()), packet_(av_packet_alloc()) {}

    void seekBefore(double seconds) {
        const auto timestamp = static_cast<std::int64_t>(std::max(0.0, seconds) / timeBase_);
        av_seek_frame(input_.get(), stream_, timestamp, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(decoder_.get());
        shown_.reset();
        shownTime_ = nextTime_ = -1;
        ended_ = false;
        draining_ = false;
    }

    // Decodes the next frame into the surface shown; false at the end of the stream.
    bool decodeNext() {
        for (;;) {
            const int received = avcodec_receive_frame(decoder_.get(), frame_.get());
            if (received == 0) {
                show(*frame_);
                return true;
            }
            if (received == AVERROR_EOF) return false;
            if (draining_) return false;
            if (av_read_frame(input_.get(), packet_.get()) < 0) {
                avcodec_send_packet(decoder_.get(), nullptr);
                draining_ = true;
                continue;
            }
            if (packet_->stream_index == stream_) avcodec_send_packet(decoder_.get(), packet_.get());
            av_packet_unref(packet_.get());
        }
    }

    void show(const AVFrame& frame) {
        const double time = frame.best_effort_timestamp == AV_NOPTS_VALUE
                                ? nextTime_
                                : static_cast<double>(frame.best_effort_timestamp) * timeBase_;
        const double length = frame.pkt_duration > 0 ? static_cast<double>(frame.pkt_duration) * timeBase_ : 1.0 / 30;
        if (!shown_ || cairo_image_surface_get_width(shown_.get()) != frame.width ||
            cairo_image_surface_get_height(shown_.get()) != frame.height) {
            shown_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, frame.width, frame.height));
        }
        scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                           AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        cairo_surface_flush(shown_.get());
        std::uint8_t* planes[] = {cairo_image_surface_get_data(shown_.get())};
        const int strides[] = {cairo_image_surface_get_stride(shown_.get())};
        sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
        cairo_surface_mark_dirty(shown_.get());
        shownTime_ = time;
        nextTime_ = time + length;
        av_frame_unref(frame_.get());
    }

    std::unique_ptr<AVFormatContext, InputCloser> input_;
    std::unique_ptr<AVCodecContext, CodecCloser> decoder_;
    std::unique_ptr<AVFrame, FrameRelease> frame_;
    std::unique_ptr<AVPacket, PacketRelease> packet_;
    std::unique_ptr<SwsContext, ScalerRelease> scaler_;
    SurfacePtr shown_;
    int stream_ = -1;
    double timeBase_ = 0;
    double shownTime_ = -1;
    double nextTime_ = -1;
    bool ended_ = false;
    bool draining_ = false;
};

VideoFrames::VideoFrames() = default;
VideoFrames::~VideoFrames() = default;

cairo_surface_t* VideoFrames::frameAt(const std::filesystem::path& file, double seconds) {
    auto found = decoders_.find(file);
    if (found == decoders_.end()) found = decoders_.emplace(file, Decoder::open(file)).first;
    return found->second ? found->second->frameAt(seconds) : nullptr;
}

}  // namespace platform::render
