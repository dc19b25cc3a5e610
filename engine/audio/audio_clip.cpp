/*
 * Checks sample data before any clip object exists: Create names the first problem it finds, logs
 * it and returns null, and only data that passes reaches the private constructor.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples)
    : Object(std::move(name)), _channels(channels), _frequency(frequency), _samples(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<int16_t> samples) {
    std::string problem;
    if (channels != 1 && channels != 2) {
        problem = std::to_string(channels) + " channels (1 or 2 are supported)";
    } else if (frequency <= 0) {
        problem = "a frequency of " + std::to_string(frequency) + " Hz";
    } else if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        // Mono never gets here, since n % 1 is 0; 7 samples in stereo do, as 7 % 2 leaves 1.
        problem = std::to_string(samples.size()) + " samples, not a whole number of stereo frames";
    }
    if (!problem.empty()) {
        LogError("AUDIO: clip '" + name + "' has " + problem + "; it is not made");
        return nullptr;
    }
    // std::make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), channels, frequency, std::move(samples)));
}

} // namespace engine
