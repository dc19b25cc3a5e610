/*
 * Makes textures from a fill colour or from given bytes, and reads and writes single pixels in
 * them. Both factories refuse bad sizes before constructing, so the byte vector holds exactly four
 * bytes per pixel. Pixel access depends on that: once Inside accepts a coordinate, the computed
 * offset needs no further check.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamps first, so components outside 0..1 saturate instead of wrapping; 0.5 becomes 127.5 and
// rounds to 128.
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
    // The cast comes first so that the whole product is computed in std::size_t and not in int.
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    const uint8_t texel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        rgba[i] = texel[i % 4];
    }
    return std::shared_ptr<Texture2D>(new Texture2D(std::move(name), width, height, std::move(rgba)));
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(std::string name, int width, int height,
                                                 std::vector<uint8_t> rgba) {
    // The sign tests run before the cast, which would turn a negative width into a huge count.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        LogError("RENDER: texture '" + name + "' of " + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels got " + std::to_string(rgba.size()) +
                 " bytes; it is not made");
        return nullptr;
    }
    return std::shared_ptr<Texture2D>(new Texture2D(std::move(name), width, height, std::move(rgba)));
}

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
    const uint8_t* p = &_rgba[(static_cast<std::size_t>(y) * _width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture2D::SetPixel(int x, int y, glm::vec4 colour) {
    if (!Inside(x, y, "SetPixel")) {
        return;
    }
    uint8_t* p = &_rgba[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = ToByte(colour.r);
    p[1] = ToByte(colour.g);
    p[2] = ToByte(colour.b);
    p[3] = ToByte(colour.a);
    // Counts accepted writes, even one that stores the same colour; a write outside the texture
    // has returned before this.
    ++_revision;
}

} // namespace engine
