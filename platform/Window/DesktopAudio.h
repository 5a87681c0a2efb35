#pragma once

#include <memory>
#include <variant>

#include "AVFoundation/AudioMixer.h"
#include "Window/DesktopWindow.h"

namespace platform {

namespace detail {
struct SDLLibrary;
}  // namespace detail

// The machine's audio device (SDL2) playing the players' sound while it is open: it installs a mixer as the audio
// output and pulls the mixed sound from it on SDL's audio thread. Main thread only; one at a time.
class DesktopAudio {
public:
    // An Error when SDL finds no audio device; the players stay silent then.
    static std::variant<std::unique_ptr<DesktopAudio>, Error> open();
    ~DesktopAudio();
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

private:
    DesktopAudio(const detail::SDLLibrary& sdl, std::shared_ptr<AudioMixer> mixer, unsigned device);

    const detail::SDLLibrary& sdl_;
    std::shared_ptr<AudioMixer> mixer_;
    unsigned device_;
};

}  // namespace platform
