#pragma once

#include <string>

// Why a media file cannot be played.
enum class AVErrorCode {
    fileNotFound,             // no file at the URL's path
    unsupportedURL,           // not a file URL: only local files are played
    fileFormatNotRecognized,  // the file is not a container the demuxer can read
    noPlayableVideo,          // a media file, but without a video stream that can be decoded, or without a length
};

struct AVError {
    AVErrorCode code;
    std::string message;
    std::string description() const { return message; }
};
