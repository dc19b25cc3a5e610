// Reading sound files: RIFF WAVE with 16-bit PCM samples, mono or stereo (the plain format and its
// "extensible" variant, which many editors write).
#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

// A clip named `name` from the bytes of a WAV file; nullptr with one error line when they are not
// a WAV file this reader takes. A data chunk cut short (a truncated download) keeps the whole
// sample frames that are there, with one warning line.
[[nodiscard]] std::shared_ptr<AudioClip> ReadWav(std::string name, std::span<const uint8_t> bytes);
// The same from a file; the clip is named after the file without its extension.
[[nodiscard]] std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path);

} // namespace engine
