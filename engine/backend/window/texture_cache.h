// Textures on the GPU, uploaded once per key and revision like meshes; key id 0 is a 1x1 white
// texture so untextured surfaces and quads share the textured shaders.
#pragma once

#include "engine/backend/window/draw_list.h"
#include "engine/backend/window/gl.h"

#include <unordered_map>

namespace engine::window {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for the reference, or the white one when it has no image (or a broken one).
    GLuint Get(const TextureRef& texture, uint64_t frame);
    void Evict(uint64_t frame, uint64_t unusedFrames);
    [[nodiscard]] GLuint White();

private:
    struct Entry {
        GLuint texture = 0;
        uint32_t revision = 0;
        uint64_t lastUsedFrame = 0;
    };
    static GLuint Upload(const ImageData& image);

    std::unordered_map<int, Entry> _textures;
    GLuint _white = 0;
};

} // namespace engine::window
