#pragma once

#include <filesystem>
#include <memory>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/macros.h>
#include <libswresample/swresample.h>
}

#include "Core/LoadedLibrary.h"

namespace platform::detail {

// FFmpeg's demuxing, decoding and resampling, loaded when a first file is played or decoded rather than at every
// start of the app (FFmpeg's libraries take longer to load than the rest of the start together), through
// loadOnce<FFmpeg>(). The sonames follow the headers' major versions, so the library loaded is the one the code was
// compiled against.
struct FFmpeg {
    LoadedLibrary avutil{"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)};
    ORVELLE_LOADED_FUNCTION(avutil, av_strerror);
    ORVELLE_LOADED_FUNCTION(avutil, av_log_set_level);
    ORVELLE_LOADED_FUNCTION(avutil, av_frame_alloc);
    ORVELLE_LOADED_FUNCTION(avutil, av_frame_free);
    ORVELLE_LOADED_FUNCTION(avutil, av_frame_unref);
    ORVELLE_LOADED_FUNCTION(avutil, av_channel_layout_default);

    LoadedLibrary avcodec{"libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)};
    ORVELLE_LOADED_FUNCTION(avcodec, avcodec_alloc_context3);
    ORVELLE_LOADED_FUNCTION(avcodec, avcodec_free_context);
    ORVELLE_LOADED_FUNCTION(avcodec, avcodec_parameters_to_context);
    ORVELLE_LOADED_FUNCTION(avcodec, avcodec_open2);
    ORVELLE_LOADED_FUNCTION(avcodec, avcodec_send_packet);
    ORVELLE_LOADED_FUNCTION(avcodec, avcodec_receive_frame);
    ORVELLE_LOADED_FUNCTION(avcodec, avcodec_flush_buffers);
    ORVELLE_LOADED_FUNCTION(avcodec, av_packet_alloc);
    ORVELLE_LOADED_FUNCTION(avcodec, av_packet_free);
    ORVELLE_LOADED_FUNCTION(avcodec, av_packet_unref);

    LoadedLibrary avformat{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
    ORVELLE_LOADED_FUNCTION(avformat, avformat_open_input);
    ORVELLE_LOADED_FUNCTION(avformat, avformat_close_input);
    ORVELLE_LOADED_FUNCTION(avformat, avformat_find_stream_info);
    ORVELLE_LOADED_FUNCTION(avformat, av_find_best_stream);
    ORVELLE_LOADED_FUNCTION(avformat, av_read_frame);
    ORVELLE_LOADED_FUNCTION(avformat, av_seek_frame);

    LoadedLibrary swresample{"libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)};
    ORVELLE_LOADED_FUNCTION(swresample, swr_alloc_set_opts2);
    ORVELLE_LOADED_FUNCTION(swresample, swr_init);
    ORVELLE_LOADED_FUNCTION(swresample, swr_free);
    ORVELLE_LOADED_FUNCTION(swresample, swr_get_out_samples);
    ORVELLE_LOADED_FUNCTION(swresample, swr_convert);
};

// Frees an FFmpeg object with the loaded library's function for it, which takes the address of the object's pointer.
template <auto release>
struct FFmpegRelease {
    const FFmpeg* ffmpeg;
    template <class Object>
    void operator()(Object* object) const {
        (ffmpeg->*release)(&object);
    }
};
using FormatInput = std::unique_ptr<AVFormatContext, FFmpegRelease<&FFmpeg::avformat_close_input>>;
using CodecContext = std::unique_ptr<AVCodecContext, FFmpegRelease<&FFmpeg::avcodec_free_context>>;
using OwnedFrame = std::unique_ptr<AVFrame, FFmpegRelease<&FFmpeg::av_frame_free>>;
using OwnedPacket = std::unique_ptr<AVPacket, FFmpegRelease<&FFmpeg::av_packet_free>>;
using Resampler = std::unique_ptr<SwrContext, FFmpegRelease<&FFmpeg::swr_free>>;

// A media file opened for decoding its best stream of one kind.
struct DecodingStream {
    FormatInput input;
    CodecContext decoder;
    int stream;
};

// None when the file cannot be read or has no stream of that kind that a decoder on this system can read.
std::optional<DecodingStream> openDecodingStream(const FFmpeg& ffmpeg, const std::filesystem::path& path,
                                                 AVMediaType kind);

}  // namespace platform::detail
