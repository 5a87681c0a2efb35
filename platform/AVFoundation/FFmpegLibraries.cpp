/*
 * Opens a file, picks its best stream of the wanted kind and opens a decoder for it, answering
 * none at the first step that fails. The owning pointers release whatever was opened by then.
 */
#include "AVFoundation/FFmpegLibraries.h"

namespace platform::detail {

std::optional<DecodingStream> openDecodingStream(const FFmpeg& ffmpeg, const std::filesystem::path& path,
                                                 AVMediaType kind) {
    AVFormatContext* opened = nullptr;
    if (ffmpeg.avformat_open_input(&opened, path.c_str(), nullptr, nullptr) < 0) return std::nullopt;
    // Ownership starts only after success, since avformat_open_input frees the context itself when
    // it fails.
    FormatInput input(opened, {&ffmpeg});
    if (ffmpeg.avformat_find_stream_info(input.get(), nullptr) < 0) return std::nullopt;
    const AVCodec* codec = nullptr;
    const int stream = ffmpeg.av_find_best_stream(input.get(), kind, -1, -1, &codec, 0);
    if (stream < 0 || !codec) return std::nullopt;
    CodecContext decoder(ffmpeg.avcodec_alloc_context3(codec), {&ffmpeg});
    if (!decoder || ffmpeg.avcodec_parameters_to_context(decoder.get(), input->streams[stream]->codecpar) < 0 ||
        ffmpeg.avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        return std::nullopt;
    }
    return DecodingStream{std::move(input), std::move(decoder), stream};
}

}  // namespace platform::detail
