/*
 * Checks textures and sprites: loading from PNG, pixel writes, rectangle fills, deferred painting
 * and clipping of sprite rectangles. The PNG tests use no stored images; helpers build the bytes
 * by hand, from checksum to chunk to whole file, and a scoped object puts them on disk for the
 * loader. Bad input is judged by the null or unchanged result together with the number of warnings
 * and errors captured in the log, so an extra message fails a test as surely as a missing one.
 */
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table. The register starts as
// all ones and is inverted at the end; a reader rejects chunks if either step is left out.
uint32_t Crc32(const std::vector<uint8_t>& bytes, std::size_t from) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k) {
            // Subtracting the low bit from 0 gives all ones or all zeros, so the polynomial is
            // mixed in only when the bit shifted out was 1.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// PNG stores its integers with the highest byte first: 258 becomes 0, 0, 1, 2.
void PutBig(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(v >> shift));
    }
}

// The length counts only the data, while the checksum covers the four type letters as well. IEND
// therefore has length 0 but still needs a checksum.
void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    PutBig(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    PutBig(png, Crc32(body, 0));
}

// An RGBA PNG, top row first, its image data in one stored (uncompressed) deflate block.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgbaTopFirst) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        // Each row starts with its own filter byte, so a 2 x 2 image gives 2 * (1 + 8) = 18 raw
        // bytes.
        raw.push_back(0); // no filter
        raw.insert(raw.end(), rgbaTopFirst.begin() + y * width * 4,
                   rgbaTopFirst.begin() + (y + 1) * width * 4);
    }
    // Two bytes of zlib header, then a byte marking a stored block that is also the last one.
    std::vector<uint8_t> z{0x78, 0x01, 0x01};
    // A stored block gives its length in 16 bits, so the raw rows must not exceed 65535 bytes.
    const uint16_t len = static_cast<uint16_t>(raw.size());
    // The length goes low byte first, followed by its complement as a check: 18 is written as 12
    // 00 ED FF in hex.
    z.insert(z.end(), {static_cast<uint8_t>(len), static_cast<uint8_t>(len >> 8), static_cast<uint8_t>(~len),
                       static_cast<uint8_t>(~len >> 8)});
    z.insert(z.end(), raw.begin(), raw.end());
    // Adler-32 over the uncompressed rows, which ends a zlib stream. Unlike the block length, it
    // is stored high byte first.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig(z, (b << 16) | a);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBig(header, static_cast<uint32_t>(width));
    PutBig(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

// Keeps a file in the temporary folder for as long as the object lives. The process id in its name
// keeps test processes running side by side from overwriting each other's files.
struct PngFile {
    std::filesystem::path path;
    PngFile(const std::string& name, const std::vector<uint8_t>& bytes)
        : path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".png")) {
        // The stream is a temporary, so it is flushed and closed when this statement ends, before
        // a test can open the path.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~PngFile() { std::filesystem::remove(path); }
};

} // namespace

TEST(Texture, PngLoadsWithItsBottomRowFirst) {
    // 2 x 2, top row red then green, bottom row blue then half-transparent white.
    PngFile file("tile",
                 EncodePng(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}));
    auto texture = Texture2D::LoadPng(file.path.string());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Size(), glm::ivec2(2, 2));
    EXPECT_EQ(texture->Name(), file.path.stem().string());
    // GetPixel counts y from the bottom, so y = 1 is the first row in the file.
    EXPECT_EQ(texture->GetPixel(0, 1), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(texture->GetPixel(1, 1), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(texture->GetPixel(0, 0), glm::vec4(0, 0, 1, 1));
    EXPECT_NEAR(texture->GetPixel(1, 0).a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(texture->Pixels()[2], 255); // the first bytes are the bottom-left pixel: blue
}

TEST(Texture, UnreadableFilesGiveNoTextureAndOneErrorNamingThem) {
    // The capture goes on counting messages while the log is quiet.
    LogCapture log;
    ScopedQuietLog quiet;
    PngFile notPng("broken", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    EXPECT_EQ(Texture2D::LoadPng(notPng.path.string()), nullptr);
    EXPECT_EQ(Texture2D::LoadPng("/nonexistent/folder/x.png"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(notPng.path.string()));
    EXPECT_TRUE(log.Contains("/nonexistent/folder/x.png"));
}

TEST(Texture, PixelsWrittenInCodeMoveTheRevisionAndStayInside) {
    LogCapture log;
    ScopedQuietLog quiet;
    auto texture = Texture2D::Create("paint", 4, 2, {0, 0, 0, 1});
    const uint32_t revision = texture->Revision();
    texture->SetPixel(3, 1, {1, 0.5f, 0, 1});
    EXPECT_GT(texture->Revision(), revision);
    // Channels are held in 8 bits, so 0.5 comes back as the nearest step and may be off by up to
    // 1/255.
    EXPECT_NEAR(texture->GetPixel(3, 1).g, 0.5f, 1.0f / 255.0f);

    const uint32_t written = texture->Revision();
    // Width 4 makes 3 the last column. This write and the read at -1 give one warning each, and
    // neither moves the revision.
    texture->SetPixel(4, 0, {1, 1, 1, 1});
    EXPECT_EQ(texture->GetPixel(-1, 0), glm::vec4(0.0f));
    EXPECT_EQ(texture->Revision(), written);
    EXPECT_EQ(Texture2D::Create("none", 0, 3), nullptr);
    // 2 x 2 pixels of four bytes need 16, one more than given.
    EXPECT_EQ(Texture2D::FromPixels("short", 2, 2, std::vector<uint8_t>(15)), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(Texture, FillWritesItsRectangleAsSetPixelWouldAndClipsTheRest) {
    LogCapture log;
    ScopedQuietLog quiet;
    // 0.3 and 0.61 fall between 8-bit steps (76.5 and 155.55), so the byte comparison also shows
    // that Fill and SetPixel round alike.
    const glm::vec4 colour{0.3f, 0.61f, 1.0f, 0.5f};
    auto filled = Texture2D::Create("fill", 5, 4, glm::vec4(0.0f));
    auto bySetPixel = Texture2D::Create("set", 5, 4, glm::vec4(0.0f));
    for (int y = 1; y < 3; ++y) {
        for (int x = 2; x < 5; ++x) {
            bySetPixel->SetPixel(x, y, colour);
        }
    }
    const uint32_t revision = filled->Revision();
    // Corner and size, not two corners: columns 2 to 4 and rows 1 to 2, as in the loops above.
    filled->Fill({2, 1}, {3, 2}, colour);
    EXPECT_EQ(filled->Pixels(), bySetPixel->Pixels());
    EXPECT_GT(filled->Revision(), revision);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // Hanging over the top-right corner: only the part inside is written, with one warning.
    filled->Fill({4, 3}, {3, 3}, glm::vec4(1.0f));
    EXPECT_EQ(filled->GetPixel(4, 3), glm::vec4(1.0f));
    EXPECT_EQ(filled->GetPixel(3, 3), glm::vec4(0.0f));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    const uint32_t written = filled->Revision();
    // Covers columns -4 and -3 only, so nothing is written: the warning comes, but the revision
    // stays.
    filled->Fill({-4, 0}, {2, 2}, glm::vec4(1.0f));
    EXPECT_EQ(filled->Revision(), written);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(Texture, PaintedPixelsArePaintedOnceWhenFirstRead) {
    LogCapture log;
    ScopedQuietLog quiet;
    int paintings = 0;
    auto texture = Texture2D::Painted("later", 2, 1, [&paintings] {
        ++paintings;
        return std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128};
    });
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Size(), glm::ivec2(2, 1));
    EXPECT_EQ(paintings, 0);
    EXPECT_EQ(texture->GetPixel(0, 0), glm::vec4(1, 0, 0, 1));
    // Must change the painted pixels, not replace or repaint them: red survives on the left beside
    // the new green.
    texture->SetPixel(1, 0, {0, 1, 0, 1});
    EXPECT_EQ(texture->Pixels(), (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}));
    EXPECT_EQ(paintings, 1);

    // A painter that gives the wrong count leaves a transparent texture of the right size.
    auto wrong = Texture2D::Painted("short", 2, 2, [] { return std::vector<uint8_t>(3, 255); });
    EXPECT_EQ(wrong->Pixels(), std::vector<uint8_t>(16, 0));
    EXPECT_EQ(Texture2D::Painted("none", 0, 2, [] { return std::vector<uint8_t>(); }), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(Sprite, RectIsClippedToItsTextureAndGivesItsUvsAndNativeSize) {
    LogCapture log;
    ScopedQuietLog quiet;
    auto texture = Texture2D::Create("atlas", 200, 100);
    auto whole = Sprite::Create("whole", texture);
    EXPECT_EQ(whole->NativeSize(), glm::vec2(200, 100));
    EXPECT_EQ(whole->UvRect(), glm::vec4(0, 0, 1, 1));

    auto part = Sprite::Create("part", texture, Rect{50, 25, 100, 50}, {0, 1});
    // Left and bottom, then right and top, as fractions of the texture: 50/200, 25/100, 150/200,
    // 75/100.
    EXPECT_EQ(part->UvRect(), glm::vec4(0.25f, 0.25f, 0.75f, 0.75f));
    EXPECT_EQ(part->Pivot(), glm::vec2(0, 1));
    EXPECT_EQ(log.Lines().size(), 0u);

    auto clipped = Sprite::Create("clipped", texture, Rect{150, 50, 100, 100});
    // The rectangle would reach 250 x 150 in a 200 x 100 texture, so 50 is cut from each side and
    // its corner stays put.
    EXPECT_EQ(clipped->PixelRect(), (Rect{150, 50, 50, 50}));
    EXPECT_EQ(Sprite::Create("outside", texture, Rect{300, 0, 10, 10}), nullptr);
    EXPECT_EQ(Sprite::Create("bare", nullptr), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}
