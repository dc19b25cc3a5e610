/*
 * Maps image ids to GL textures, uploading on first use or when the revision changes, and stamps
 * each entry with the frame that asked for it, which Evict then goes by. Every path may call GL,
 * the destructor included, so the context must be current.
 */
#include "engine/backend/window/texture_cache.h"

#include "engine/backend/window/mipmaps.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace engine::window {

TextureCache::~TextureCache() {
    for (auto& [id, entry] : _textures) {
        glDeleteTextures(1, &entry.texture);
    }
    if (_white != 0) {
        glDeleteTextures(1, &_white);
    }
}

GLuint TextureCache::White() {
    if (_white == 0) {
        _white = Upload(ImageData{1, 1, {255, 255, 255, 255}});
    }
    return _white;
}

GLuint TextureCache::Get(const TextureRef& ref, uint64_t frame) {
    if (ref.key.id == 0) {
        return White();
    }
    auto [found, inserted] = _textures.try_emplace(ref.key.id);
    Entry& entry = found->second;
    if (inserted || entry.revision != ref.key.revision) {
        // For a new entry this is name 0, which GL ignores.
        glDeleteTextures(1, &entry.texture);
        entry.texture = ref.source ? Upload(ref.source()) : 0;
        // Stored even when the upload failed, so a broken image is not uploaded and logged again
        // every frame.
        entry.revision = ref.key.revision;
    }
    entry.lastUsedFrame = frame;
    return entry.texture != 0 ? entry.texture : White();
}

void TextureCache::Evict(uint64_t frame, uint64_t unusedFrames) {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // With unusedFrames 5, an entry last used in frame 10 stays in frame 15 and goes in 16.
        // The subtraction is unsigned, so frame must never run backwards.
        if (frame - it->second.lastUsedFrame > unusedFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

GLuint TextureCache::Upload(const ImageData& image) {
    size_t expected = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        LogError("RENDER: texture of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                 " has " + std::to_string(image.rgba.size()) + " bytes, not " + std::to_string(expected) +
                 "; drawn white");
        return 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // Leaves the new texture bound on the active unit.
    glBindTexture(GL_TEXTURE_2D, texture);
    UploadWithMipmaps(image.rgba.data(), image.width, image.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace engine::window
