// Texture: RGBA pixels shared by the sprites and materials that show them. Made in code (content
// paints its pictures) or read from a PNG file. Pixel (0, 0) is the bottom-left corner and rows are
// stored from the bottom, the way OpenGL takes them and the way every other y in the engine runs.
#pragma once

#include "engine/core/object.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D final : public Object {
public:
    // Filled with one colour (components 0..1). A size that is not positive is refused: one error
    // line and nullptr.
    [[nodiscard]] static std::shared_ptr<Texture2D> Create(std::string name, int width, int height,
                                                           glm::vec4 fill = glm::vec4(1.0f));
    // Pixels as 8-bit RGBA, rows from the bottom; refused unless there are width * height * 4 bytes.
    [[nodiscard]] static std::shared_ptr<Texture2D> FromPixels(std::string name, int width, int height,
                                                               std::vector<uint8_t> rgba);
    // Pixels painted by `paint` when they are first read (drawn, saved, looked at), once: a picture
    // that is never shown costs nothing. paint gives width * height * 4 bytes, rows from the bottom;
    // other counts are refused with one error line, and the texture reads transparent. A size that
    // is not positive is refused: one error line and nullptr.
    [[nodiscard]] static std::shared_ptr<Texture2D> Painted(std::string name, int width, int height,
                                                            std::function<std::vector<uint8_t>()> paint);
    // A PNG file (any channel count, converted to RGBA); nullptr with one error line naming the file
    // when it cannot be read or decoded. The texture is named after the file, without its folder
    // and extension.
    [[nodiscard]] static std::shared_ptr<Texture2D> LoadPng(const std::string& path);

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] glm::ivec2 Size() const { return {_width, _height}; }
    [[nodiscard]] const std::vector<uint8_t>& Pixels() const;

    // x from the left, y from the bottom. Outside the texture: reads transparent black and writes
    // nothing, with one warning line.
    [[nodiscard]] glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::vec4 colour);
    // Every pixel of the rectangle of `size` with its bottom-left corner at `min` takes the colour,
    // as SetPixel would give it, with the colour's bytes worked out once. The part outside the
    // texture is left out, with one warning line.
    void Fill(glm::ivec2 min, glm::ivec2 size, glm::vec4 colour);

    // Changes with every write, so a renderer uploads a texture again only when it changed.
    [[nodiscard]] uint32_t Revision() const { return _revision; }

private:
    Texture2D(std::string name, int width, int height, std::vector<uint8_t> rgba);
    [[nodiscard]] bool Inside(int x, int y, const char* operation) const;
    // The pixels, painted first if they are still to be.
    std::vector<uint8_t>& Rgba() const;

    int _width;
    int _height;
    mutable std::vector<uint8_t> _rgba;
    mutable std::function<std::vector<uint8_t>()> _paint; // until the pixels are first read
    uint32_t _revision = 1;
};

} // namespace engine
