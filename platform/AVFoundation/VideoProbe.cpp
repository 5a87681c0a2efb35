/*
 * Checks a file in steps, from its presence on disk through the libraries, the container and the
 * video stream to its length, and turns the first failure into an AVError. No frame is decoded and
 * no decoder is opened here; finding one for the stream is enough.
 */
#include "AVFoundation/VideoProbe.h"

#include <mutex>
#include <string>

#include "AVFoundation/AVError.h"
#include "AVFoundation/FFmpegLibraries.h"

namespace platform::detail {

namespace {
std::string describeAVError(const FFmpeg& ffmpeg, int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    ffmpeg.av_strerror(code, buffer, sizeof buffer);
    return buffer;
}

// A damaged or foreign file makes the demuxer print its complaints; the caller gets them as an error instead.
void quietenLibraryLog(const FFmpeg& ffmpeg) {
    // The log level is global to the library, so setting it once serves every later probe, and
    // call_once keeps that true when probes run on several threads.
    static std::once_flag once;
    std::call_once(once, [&] { ffmpeg.av_log_set_level(AV_LOG_FATAL); });
}
}  // namespace

std::variant<CMTime, Error> probeVideoFile(const std::filesystem::path& path) {
    // With an error code the check does not throw; a path that cannot be examined counts as no
    // file, and so does a folder.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        return Error(AVError{AVErrorCode::fileNotFound, "No media file at " + path.string()});
    }
    const auto loaded = loadOnce<FFmpeg>();
    // Libraries that fail to load are reported as noPlayableVideo, with the loader's own
    // description in the message.
    if (const auto* error = std::get_if<Error>(&loaded)) {
        return Error(AVError{AVErrorCode::noPlayableVideo,
                             path.filename().string() + " cannot be played: " + error->description()});
    }
    const FFmpeg& ffmpeg = *std::get<const FFmpeg*>(loaded);
    quietenLibraryLog(ffmpeg);
    AVFormatContext* opened = nullptr;
    if (const int status = ffmpeg.avformat_open_input(&opened, path.c_str(), nullptr, nullptr); status < 0) {
        return Error(AVError{AVErrorCode::fileFormatNotRecognized,
                             path.filename().string() + " is not a media file: " + describeAVError(ffmpeg, status)});
    }
    const FormatInput context(opened, {&ffmpeg});
    if (const int status = ffmpeg.avformat_find_stream_info(context.get(), nullptr); status < 0) {
        return Error(AVError{AVErrorCode::fileFormatNotRecognized,
                             path.filename().string() + " cannot be read: " + describeAVError(ffmpeg, status)});
    }
    const AVCodec* decoder = nullptr;
    const int stream = ffmpeg.av_find_best_stream(context.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) {
        return Error(AVError{AVErrorCode::noPlayableVideo,
                             path.filename().string() + " holds no video that can be decoded"});
    }
    // The container's length is preferred. It is already in units of 1 / AV_TIME_BASE, so 2 s
    // arrives as 2000000 and needs no rounding.
    if (context->duration != AV_NOPTS_VALUE && context->duration > 0) {
        return CMTime{context->duration, AV_TIME_BASE};
    }
    const AVStream* video = context->streams[stream];
    // Otherwise the stream's own length is used, in its own time base: 180000 ticks of 1/90000 s
    // make 2 s, stored as 2000000 / 1000000.
    if (video->duration != AV_NOPTS_VALUE && video->duration > 0 && video->time_base.num > 0) {
        return CMTime::makeWithSeconds(static_cast<double>(video->duration) * av_q2d(video->time_base), 1'000'000);
    }
    return Error(AVError{AVErrorCode::noPlayableVideo, path.filename().string() + " has no known length"});
}

}  // namespace platform::detail
