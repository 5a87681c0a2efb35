/*
 * Connects the mixer to an SDL audio device. open() loads SDL, starts its audio subsystem and
 * opens a paused device whose callback renders from the mixer; the constructor then installs the
 * mixer as the output and starts the device. The destructor undoes this in reverse.
 */
#include "Window/DesktopAudio.h"

#include <span>
#include <string>

#include "Window/SDLLibrary.h"

namespace platform {

namespace {
void pullSound(void* mixer, Uint8* stream, int length) {
    // SDL gives the length in bytes: 4096 bytes make a span of 1024 floats.
    static_cast<AudioMixer*>(mixer)->render(
        std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float)));
}
}  // namespace

std::variant<std::unique_ptr<DesktopAudio>, Error> DesktopAudio::open() {
    const auto loaded = loadOnce<detail::SDLLibrary>();
    if (const auto* error = std::get_if<Error>(&loaded)) return Error(WindowError{"No sound: " + error->description()});
    const detail::SDLLibrary& sdl = *std::get<const detail::SDLLibrary*>(loaded);
    if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Error(WindowError{std::string("No sound: ") + sdl.SDL_GetError()});
    }
    auto mixer = std::make_shared<AudioMixer>();
    SDL_AudioSpec wanted{};
    wanted.freq = AudioFormat::sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioFormat::channels;
    wanted.samples = 1024;
    wanted.callback = pullSound;
    // A bare pointer: mixer_ keeps the mixer alive until the device is closed.
    wanted.userdata = mixer.get();
    // With no allowed changes, SDL converts for the hardware itself, so the callback gets exactly
    // the format asked for.
    const SDL_AudioDeviceID device = sdl.SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        // Copied first, as quitting the subsystem may change SDL's error text.
        const std::string reason = sdl.SDL_GetError();
        sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error(WindowError{"No sound: " + reason});
    }
    return std::unique_ptr<DesktopAudio>(new DesktopAudio(sdl, std::move(mixer), device));
}

DesktopAudio::DesktopAudio(const detail::SDLLibrary& sdl, std::shared_ptr<AudioMixer> mixer, unsigned device)
    : sdl_(sdl), mixer_(std::move(mixer)), device_(device) {
    AudioOutput::install(mixer_);
    sdl_.SDL_PauseAudioDevice(device_, 0);
}

DesktopAudio::~DesktopAudio() {
    AudioOutput::install(nullptr);
    // Closing waits for the audio thread to leave the mixer, which can then go.
    sdl_.SDL_CloseAudioDevice(device_);
    sdl_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
