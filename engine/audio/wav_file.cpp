/*
 * Turns the bytes of a WAV file into an AudioClip. ReadWav walks the chunk list once, checking the
 * format chunk through CheckFormat as it meets it and only remembering where the data chunk lies.
 * Samples are decoded after the walk, when both are known. LoadWav reads a whole file into memory
 * and hands it to ReadWav.
 */
#include "engine/audio/wav_file.h"

#include "engine/core/log.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxFrequency = 768000; // beyond any real device; a larger value is a broken header

// Little-endian: the bytes 0x44 0xAC give 0xAC44, which is 44100. There is no bounds check here or
// in U32 and Tag, so callers make sure the bytes exist first.
uint16_t U16(std::span<const uint8_t> b, std::size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t U32(std::span<const uint8_t> b, std::size_t at) {
    return static_cast<uint32_t>(U16(b, at)) | (static_cast<uint32_t>(U16(b, at + 2)) << 16);
}
bool Tag(std::span<const uint8_t> b, std::size_t at, const char (&tag)[5]) {
    return b[at] == tag[0] && b[at + 1] == tag[1] && b[at + 2] == tag[2] && b[at + 3] == tag[3];
}

struct Format {
    uint16_t code = 0;
    uint16_t channels = 0;
    uint32_t frequency = 0;
    uint16_t bits = 0;
};

// The reason the format is refused, or empty when it is taken.
std::string CheckFormat(std::span<const uint8_t> chunk, Format& format) {
    // The last field read below is the 2-byte bit depth at offset 14, so 16 bytes cover them all.
    if (chunk.size() < 16) {
        return "its format chunk is too short";
    }
    format.code = U16(chunk, 0);
    format.channels = U16(chunk, 2);
    format.frequency = U32(chunk, 4);
    format.bits = U16(chunk, 14);
    if (format.code == kFormatExtensible) {
        // The real format code opens the sub-format GUID, 24 bytes in.
        if (chunk.size() < 26) {
            return "its extensible format chunk is too short";
        }
        format.code = U16(chunk, 24);
    }
    if (format.code != kFormatPcm) {
        return "format " + std::to_string(format.code) + " is not PCM";
    }
    if (format.bits != 16) {
        return std::to_string(format.bits) + "-bit samples (16-bit are supported)";
    }
    if (format.channels != 1 && format.channels != 2) {
        return std::to_string(format.channels) + " channels (1 or 2 are supported)";
    }
    // The upper limit also keeps the later cast to int in range.
    if (format.frequency == 0 || format.frequency > kMaxFrequency) {
        return "a sample rate of " + std::to_string(format.frequency) + " Hz";
    }
    return {};
}

} // namespace

std::shared_ptr<AudioClip> ReadWav(std::string name, std::span<const uint8_t> bytes) {
    // Captures the name by reference, so the name may be moved away only after the last possible
    // refusal.
    auto refuse = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
        LogError("AUDIO: [" + name + "] is not a usable WAV file: " + why);
        return nullptr;
    };
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        return refuse("no RIFF WAVE header");
    }
    std::optional<Format> format;
    std::optional<std::span<const uint8_t>> data;
    bool dataCutShort = false;
    // Chunks may come in any order; sizes are padded to an even number of bytes.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t declared = U32(bytes, at + 4);
        const std::size_t start = at + 8;
        // A chunk may declare more bytes than the file has left; the clamp keeps subspan within
        // the buffer.
        const std::size_t size = std::min(declared, bytes.size() - start);
        if (Tag(bytes, at, "fmt ")) {
            Format f;
            if (std::string why = CheckFormat(bytes.subspan(start, size), f); !why.empty()) {
                return refuse(why);
            }
            format = f;
        } else if (Tag(bytes, at, "data")) {
            data = bytes.subspan(start, size);
            dataCutShort = size < declared;
        }
        // Steps by the declared size, not the clamped one, so a chunk cut short ends the walk.
        // With a chunk at 12 declaring 5 bytes, the data starts at 20 and the next chunk at 20 + 5
        // + 1 = 26.
        at = start + declared + (declared & 1);
    }
    if (!format) {
        return refuse("it has no format chunk");
    }
    if (!data) {
        return refuse("it has no data chunk");
    }
    // Whole frames only: 10 bytes of stereo at 4 bytes a frame make 2 frames, so 4 samples, and
    // the last 2 bytes are dropped. This also keeps the reads at 2 * i inside the data.
    const std::size_t frameBytes = 2u * format->channels;
    const std::size_t frames = data->size() / frameBytes;
    if (dataCutShort) {
        LogWarning("AUDIO: [" + name + "] ends inside its data chunk; playing the " + std::to_string(frames) +
                   " sample frames that are there");
    }
    std::vector<int16_t> samples(frames * format->channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(U16(*data, 2 * i));
    }
    return AudioClip::Create(std::move(name), format->channels, static_cast<int>(format->frequency),
                             std::move(samples));
}

std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        LogError("AUDIO: [" + path.string() + "] failed to open");
        return nullptr;
    }
    // The extra parentheses around the first iterator stop this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return ReadWav(path.stem().string(), bytes);
}

} // namespace engine
