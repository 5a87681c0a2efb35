/*
 * Keeps the installed output in one function-local static, empty until install fills it, which
 * current and install both reach by reference.
 */
#include "AVFoundation/AudioOutput.h"

namespace platform {

namespace {
std::shared_ptr<AudioOutput>& installed() {
    static std::shared_ptr<AudioOutput> output;
    return output;
}
}  // namespace

const std::shared_ptr<AudioOutput>& AudioOutput::current() { return installed(); }

void AudioOutput::install(std::shared_ptr<AudioOutput> output) { installed() = std::move(output); }

}  // namespace platform
