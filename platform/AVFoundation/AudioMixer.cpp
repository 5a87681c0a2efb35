/*
 * Mixes sounds that worker threads decode and render consumes. Each Sound is shared by the map and
 * its worker, so stop or a newer play can drop it from the map while decoding goes on, and the
 * late samples are then never heard. The mutex guards the map and the sounds in it.
 */
#include "AVFoundation/AudioMixer.h"

#include <algorithm>

namespace platform {

void AudioMixer::play(const void* source, const URL& url, double position) {
    auto sound = std::make_shared<Sound>();
    {
        const std::lock_guard lock(mutex_);
        sounds_[source] = sound;
    }
    decoders_.emplace_back([this, sound, path = url.path(), position] {
        // Decoding runs outside the lock, so a long file does not hold up render.
        auto samples = detail::decodeAudioTrack(path, position);
        const std::lock_guard lock(mutex_);
        if (samples) sound->samples = std::move(*samples);
        sound->decoded = true;
    });
}

void AudioMixer::stop(const void* source) {
    const std::lock_guard lock(mutex_);
    sounds_.erase(source);
}

void AudioMixer::render(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    const std::lock_guard lock(mutex_);
    for (auto found = sounds_.begin(); found != sounds_.end();) {
        auto& sound = *found->second;
        // A sound still being decoded gives nothing but stays in the map. With 1000 samples, next
        // at 900 and 512 wanted, 100 are added and the sound is then erased.
        const std::size_t count = sound.decoded ? std::min(out.size(), sound.samples.size() - sound.next) : 0;
        for (std::size_t index = 0; index < count; ++index) out[index] += sound.samples[sound.next + index];
        sound.next += count;
        // A finished sound goes; its player reaches its end on the clock, not here.
        found = sound.decoded && sound.next >= sound.samples.size() ? sounds_.erase(found) : std::next(found);
    }
}

bool AudioMixer::isDecoded() {
    const std::lock_guard lock(mutex_);
    return std::ranges::all_of(sounds_, [](const auto& entry) { return entry.second->decoded; });
}

}  // namespace platform
