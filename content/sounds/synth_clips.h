// The game's four sounds, synthesised at start-up: short, soft and all in C major, so they sit
// together. Click is a light tick, Drag a wooden knock as a block lands, Hit a low thump with a
// shimmer as the city starts to build, Ribbon a short rising fanfare before the result window.
#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>
#include <string_view>

namespace skyline::content {

inline constexpr int kSampleRate = 44100;
inline constexpr std::string_view kClipNames[] = {"Click", "Drag", "Hit", "Ribbon"};

// One of the names above; null for any other.
[[nodiscard]] std::shared_ptr<engine::AudioClip> SynthesiseClip(std::string_view name);

} // namespace skyline::content
