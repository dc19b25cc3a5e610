/*
 * Checks how clips are made from raw samples and how WAV bytes become clips. Most WAV tests build
 * a file in memory with WavBytes, hand it to ReadWav and look at the clip, or at the null and the
 * log line that come back instead. Bodies from Format and Samples go into Chunk, and File wraps
 * the chunks collected so far in the RIFF header. Tests of refusals capture the log, because the
 * reason is told there and not in the return value.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace engine;

namespace {

// WAV bytes written by hand, so each test can break exactly one thing.
class WavBytes {
public:
    // Appends one chunk: id, size, body. Left at its default, `declared` means the body's true
    // size, and an odd body gets its pad byte: three bytes are written as size 3, the bytes and a
    // zero. A size given by hand is written as it is and no pad follows, so a chunk can claim more
    // than the file holds.
    WavBytes& Chunk(const char* id, const std::vector<uint8_t>& body, uint32_t declared = 0xFFFFFFFF) {
        Raw(id);
        U32(declared == 0xFFFFFFFF ? static_cast<uint32_t>(body.size()) : declared);
        _bytes.insert(_bytes.end(), body.begin(), body.end());
        if (body.size() % 2 == 1 && declared == 0xFFFFFFFF) {
            _bytes.push_back(0);
        }
        return *this;
    }
    // The 16-byte body of a format chunk. Byte rate and frame size are derived from the other
    // values: 2 channels of 16 bits at 44100 give 176400 bytes a second and 4 bytes a frame.
    static std::vector<uint8_t> Format(uint16_t code, uint16_t channels, uint32_t rate, uint16_t bits) {
        WavBytes f;
        f.U16(code)
            .U16(channels)
            .U32(rate)
            .U32(rate * channels * bits / 8)
            .U16(channels * bits / 8)
            .U16(bits);
        return f._bytes;
    }
    static std::vector<uint8_t> Samples(const std::vector<int16_t>& samples) {
        WavBytes d;
        for (int16_t s : samples) {
            d.U16(static_cast<uint16_t>(s));
        }
        return d._bytes;
    }
    std::vector<uint8_t> File() const {
        WavBytes file;
        // The RIFF size counts what follows it, which is the four letters of WAVE plus the chunks.
        file.Raw("RIFF").U32(static_cast<uint32_t>(_bytes.size() + 4)).Raw("WAVE");
        file._bytes.insert(file._bytes.end(), _bytes.begin(), _bytes.end());
        return file._bytes;
    }
    // Low byte first, as WAV wants it, whatever the byte order of the machine. U32 keeps to this
    // by writing its low half first.
    WavBytes& U16(uint16_t v) {
        _bytes.push_back(static_cast<uint8_t>(v));
        _bytes.push_back(static_cast<uint8_t>(v >> 8));
        return *this;
    }
    WavBytes& U32(uint32_t v) { return U16(static_cast<uint16_t>(v)).U16(static_cast<uint16_t>(v >> 16)); }
    WavBytes& Raw(const char* tag) {
        _bytes.insert(_bytes.end(), tag, tag + std::strlen(tag));
        return *this;
    }
    std::vector<uint8_t> _bytes;
};

} // namespace

TEST(AudioClip, LengthFollowsFramesAndRate) {
    // 6615 frames at 22050 and 13230 frames at 44100 both last 0.3 s. The stereo clip needs twice
    // 13230 samples for that, so a length taken from samples instead of frames would come out as
    // 0.6.
    auto mono = AudioClip::Create("mono", 1, 22050, std::vector<int16_t>(6615, 0));
    auto stereo = AudioClip::Create("stereo", 2, 44100, std::vector<int16_t>(2 * 13230, 0));
    ASSERT_TRUE(mono && stereo);
    EXPECT_DOUBLE_EQ(mono->Length(), 0.3);
    EXPECT_EQ(stereo->SampleFrames(), 13230);
    EXPECT_DOUBLE_EQ(stereo->Length(), 0.3);
}

TEST(AudioClip, UnusableDataMakesNoClip) {
    LogCapture log;
    ScopedQuietLog quiet;
    EXPECT_EQ(AudioClip::Create("a", 3, 44100, {}), nullptr);
    EXPECT_EQ(AudioClip::Create("b", 1, 0, {}), nullptr);
    // Three samples cannot be shared out between two channels. The two clips before it fail on the
    // channel count and on a rate of zero, and each of the three adds one error.
    EXPECT_EQ(AudioClip::Create("c", 2, 44100, {1, 2, 3}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(WavFile, ReadsMonoAndStereoSixteenBitPcm) {
    auto mono = ReadWav("m", WavBytes()
                                 .Chunk("fmt ", WavBytes::Format(1, 1, 8000, 16))
                                 .Chunk("data", WavBytes::Samples({1, -2, 32767, -32768}))
                                 .File());
    ASSERT_TRUE(mono);
    // The values include both ends of the 16-bit range and a small negative, so a wrong sign or
    // byte order would show.
    EXPECT_EQ(mono->Samples(), (std::vector<int16_t>{1, -2, 32767, -32768}));
    EXPECT_EQ(mono->Frequency(), 8000);
    EXPECT_DOUBLE_EQ(mono->Length(), 4.0 / 8000);

    // Odd-sized chunks before the samples are padded; the reader must step over the pad byte.
    auto stereo = ReadWav("s", WavBytes()
                                   .Chunk("LIST", {'a', 'b', 'c'})
                                   .Chunk("fmt ", WavBytes::Format(1, 2, 44100, 16))
                                   .Chunk("data", WavBytes::Samples({10, 20, 30, 40}))
                                   .File());
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->Channels(), 2);
    EXPECT_EQ(stereo->SampleFrames(), 2);
    EXPECT_EQ(stereo->Samples(), (std::vector<int16_t>{10, 20, 30, 40}));
}

TEST(WavFile, ReadsTheExtensibleFormatWithPcmInside) {
    auto fmt = WavBytes::Format(0xFFFE, 1, 44100, 16);
    WavBytes ext;
    // These fields take 10 bytes, which brings the 16-byte format body to 26; the resize below
    // fills it up to 40.
    ext.U16(22).U16(16).U32(4).U16(1); // size, valid bits, channel mask, sub-format code (PCM)
    fmt.insert(fmt.end(), ext._bytes.begin(), ext._bytes.end());
    fmt.resize(40, 0); // the rest of the GUID
    auto clip = ReadWav("x", WavBytes().Chunk("fmt ", fmt).Chunk("data", WavBytes::Samples({5, 6})).File());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), (std::vector<int16_t>{5, 6}));
}

TEST(WavFile, DataCutShortKeepsTheWholeFramesThereWithAWarning) {
    LogCapture log;
    ScopedQuietLog quiet;
    auto samples = WavBytes::Samples({1, 2, 3, 4, 5});
    // Nine bytes are left of ten. A stereo frame takes four, so two frames, or four samples, can
    // be kept and the odd byte is dropped. The declared 400 is what tells the reader that data is
    // lacking.
    samples.pop_back(); // the file ends inside the fifth sample: two whole stereo frames remain
    auto clip = ReadWav("cut", WavBytes()
                                   .Chunk("fmt ", WavBytes::Format(1, 2, 44100, 16))
                                   .Chunk("data", samples, /*declared=*/400)
                                   .File());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), (std::vector<int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "[cut] ends inside its data chunk"), 1);
}

TEST(WavFile, RefusesWhatItCannotPlayWithTheReason) {
    LogCapture log;
    ScopedQuietLog quiet;
    const auto data = WavBytes::Samples({1, 2});
    struct Case {
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Apart from the bare RIFF tag, each case is a well-formed file with one thing wrong or left
    // out, so the reason logged can come from that thing alone.
    const Case cases[] = {
        {{'R', 'I', 'F', 'F'}, "no RIFF WAVE header"},
        {WavBytes().Chunk("fmt ", WavBytes::Format(1, 1, 8000, 8)).Chunk("data", data).File(), "8-bit"},
        {WavBytes().Chunk("fmt ", WavBytes::Format(1, 6, 8000, 16)).Chunk("data", data).File(), "6 channels"},
        {WavBytes().Chunk("fmt ", WavBytes::Format(3, 1, 8000, 16)).Chunk("data", data).File(), "not PCM"},
        {WavBytes().Chunk("fmt ", WavBytes::Format(1, 1, 0, 16)).Chunk("data", data).File(), "rate of 0"},
        {WavBytes().Chunk("fmt ", {1, 0}).Chunk("data", data).File(), "too short"},
        {WavBytes().Chunk("data", data).File(), "no format chunk"},
        {WavBytes().Chunk("fmt ", WavBytes::Format(1, 1, 8000, 16)).File(), "no data chunk"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of one below belongs to this file and not to an
        // earlier one.
        log.Clear();
        EXPECT_EQ(ReadWav("bad", c.bytes), nullptr) << c.reason;
        EXPECT_EQ(log.CountContaining(LogLevel::Error, c.reason), 1) << c.reason;
    }
}

TEST(WavFile, MissingFileIsOneErrorLine) {
    LogCapture log;
    ScopedQuietLog quiet;
    EXPECT_EQ(LoadWav("/nonexistent/Click.wav"), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "failed to open"), 1);
}
