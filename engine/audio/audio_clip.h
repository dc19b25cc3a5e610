// AudioClip: a sound as 16-bit samples, mono or stereo, shared by every source that plays it.
// Clips are made in code (content synthesises its sounds) or read from a WAV file (wav_file.h).
// They never change once made, so a backend may convert one once and keep the result.
#pragma once

#include "engine/core/object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip final : public Object {
public:
    // Channels 1 or 2, frequency in samples per second, samples interleaved (left, right, ...).
    // Unusable data gives nullptr and one error line.
    [[nodiscard]] static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                                           std::vector<int16_t> samples);

    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] int Frequency() const { return _frequency; }
    [[nodiscard]] const std::vector<int16_t>& Samples() const { return _samples; }
    // Samples per channel.
    [[nodiscard]] long SampleFrames() const { return static_cast<long>(_samples.size()) / _channels; }
    // Seconds.
    [[nodiscard]] double Length() const { return static_cast<double>(SampleFrames()) / _frequency; }

private:
    AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples);

    int _channels;
    int _frequency;
    std::vector<int16_t> _samples;
};

} // namespace engine
