#include "Window/DesktopAudio.h"

#include <SDL.h>

#include <span>
#include <string>

namespace platform {

namespace {
void pullSound(void* mixer, Uint8* stream, int length) {
    static_cast<AudioMixer*>(mixer)->render(
        std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float)));
}
}  // namespace

std::variant<std::unique_ptr<DesktopAudio>, Error> DesktopAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Error(WindowError{std::string("No sound: ") + SDL_GetError()});
    }
    auto mixer = std::make_shared<AudioMixer>();
    SDL_AudioSpec wanted{};
    wanted.freq = AudioFormat::sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioFormat::channels;
    wanted.samples = 1024;
    wanted.callback = pullSound;
    wanted.userdata = mixer.get();
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error(WindowError{"No sound: " + reason});
    }
    return std::unique_ptr<DesktopAudio>(new DesktopAudio(std::move(mixer), device));
}

DesktopAudio::DesktopAudio(std::shared_ptr<AudioMixer> mixer, unsigned device)
    : mixer_(std::move(mixer)), device_(device) {
    AudioOutput::install(mixer_);
    SDL_PauseAudioDevice(device_, 0);
}

DesktopAudio::~DesktopAudio() {
    AudioOutput::install(nullptr);
    // Closing waits for the audio thread to leave the mixer, which can then go.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
