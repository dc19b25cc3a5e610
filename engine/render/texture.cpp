/*
 * Makes RGBA textures from a fill colour, ready bytes or a deferred paint function, then reads and
 * writes their pixels. Pixel access here goes through Rgba(), which runs a pending paint first;
 * bounds checks need only the stored width and height, so a refused access paints nothing. Writes
 * that land raise the revision, while the deferred paint leaves it alone.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Clamping first keeps the product within 0..255, so it fits a byte. Halves round away from zero:
// 0.5 gives 127.5, stored as 128.
uint8_t ToByte(float component) {
    return static_cast<uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Texture2D::Texture2D(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : Object(std::move(name)), _width(width), _height(height), _rgba(std::move(rgba)) {}

std::shared_ptr<Texture2D> Texture2D::Create(std::string name, int width, int height, glm::vec4 fill) {
    if (width <= 0 || height <= 0) {
        LogError("RENDER: texture '" + name + "' of " + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels is not made");
        return nullptr;
    }
    // The cast comes first so that the whole product is worked out in size_t; in int, 32768 x
    // 32768 x 4 would overflow.
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    const uint8_t texel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        rgba[i] = texel[i % 4];
    }
    // make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<Texture2D>(new Texture2D(std::move(name), width, height, std::move(rgba)));
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(std::string name, int width, int height,
                                                 std::vector<uint8_t> rgba) {
    // The sign tests run before the cast, so a negative size never turns into a huge unsigned one.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        LogError("RENDER: texture '" + name + "' of " + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels got " + std::to_string(rgba.size()) +
                 " bytes; it is not made");
        return nullptr;
    }
    return std::shared_ptr<Texture2D>(new Texture2D(std::move(name), width, height, std::move(rgba)));
}

std::shared_ptr<Texture2D> Texture2D::Painted(std::string name, int width, int height,
                                              std::function<std::vector<uint8_t>()> paint) {
    if (width <= 0 || height <= 0) {
        LogError("RENDER: texture '" + name + "' of " + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels is not made");
        return nullptr;
    }
    std::shared_ptr<Texture2D> texture(new Texture2D(std::move(name), width, height, {}));
    texture->_paint = std::move(paint);
    return texture;
}

std::vector<uint8_t>& Texture2D::Rgba() const {
    if (_paint) {
        const std::size_t expected = static_cast<std::size_t>(_width) * _height * 4;
        // Emptying _paint before the call makes the paint run only once; whatever the function
        // captured is released when this statement ends.
        _rgba = std::exchange(_paint, nullptr)();
        if (_rgba.size() != expected) {
            LogError("RENDER: texture '" + Name() + "' of " + std::to_string(_width) + " x " +
                     std::to_string(_height) + " pixels was painted with " + std::to_string(_rgba.size()) +
                     " bytes; it reads transparent");
            // The buffer gets its full size back because callers index it by width and height
            // without checking its length.
            _rgba.assign(expected, 0);
        }
    }
    return _rgba;
}

const std::vector<uint8_t>& Texture2D::Pixels() const { return Rgba(); }

bool Texture2D::Inside(int x, int y, const char* operation) const {
    if (x >= 0 && y >= 0 && x < _width && y < _height) {
        return true;
    }
    LogWarning(std::string("RENDER: ") + operation + " (" + std::to_string(x) + ", " + std::to_string(y) +
               ") lies outside texture '" + Name() + "' of " + std::to_string(_width) + " x " +
               std::to_string(_height));
    return false;
}

glm::vec4 Texture2D::GetPixel(int x, int y) const {
    if (!Inside(x, y, "GetPixel")) {
        return glm::vec4(0.0f);
    }
    // Four bytes per pixel, row by row: in a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 +
    // 1) * 4 = 36.
    const uint8_t* p = &Rgba()[(static_cast<std::size_t>(y) * _width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture2D::SetPixel(int x, int y, glm::vec4 colour) {
    if (!Inside(x, y, "SetPixel")) {
        return;
    }
    // A pending paint runs here first, so it cannot overwrite this pixel later.
    uint8_t* p = &Rgba()[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = ToByte(colour.r);
    p[1] = ToByte(colour.g);
    p[2] = ToByte(colour.b);
    p[3] = ToByte(colour.a);
    ++_revision;
}

void Texture2D::Fill(glm::ivec2 min, glm::ivec2 size, glm::vec4 colour) {
    const glm::ivec2 max = min + size;
    // Both corners are clamped, the upper one exclusive. In a texture 8 wide, min.x 6 with size.x
    // 5 ends at 11, cut to 8, so columns 6 and 7 are filled.
    const glm::ivec2 from = glm::clamp(min, glm::ivec2(0), Size());
    const glm::ivec2 to = glm::clamp(max, glm::ivec2(0), Size());
    if (size.x > 0 && size.y > 0 && (from != min || to != max)) {
        LogWarning("RENDER: Fill of " + std::to_string(size.x) + " x " + std::to_string(size.y) + " at (" +
                   std::to_string(min.x) + ", " + std::to_string(min.y) + ") reaches outside texture '" +
                   Name() + "' of " + std::to_string(_width) + " x " + std::to_string(_height));
    }
    // Nothing is left for a rectangle wholly outside, or for a zero or negative size, which also
    // gets no warning. The revision then stays as it was.
    if (from.x >= to.x || from.y >= to.y) {
        return;
    }
    const uint8_t texel[4] = {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
    for (int y = from.y; y < to.y; ++y) {
        uint8_t* p = &Rgba()[(static_cast<std::size_t>(y) * _width + from.x) * 4];
        for (int x = from.x; x < to.x; ++x, p += 4) {
            std::copy(texel, texel + 4, p);
        }
    }
    // One step for the whole rectangle, however many pixels it covers.
    ++_revision;
}

} // namespace engine
