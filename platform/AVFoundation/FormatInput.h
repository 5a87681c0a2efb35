#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

namespace platform::detail {

// Closes a demuxer opened by avformat_open_input, as the deleter of the std::unique_ptr that owns it.
struct InputCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};

}  // namespace platform::detail
