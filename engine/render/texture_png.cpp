// PNG decoding for Texture2D::LoadPng. stb_image is compiled here with internal linkage, so it
// cannot clash with the copy of stb that the window backend links.
#include "engine/render/texture.h"

#include "engine/core/log.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO // files are read here, so a path's errors are ours to name
#include <stb/stb_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        LogError("RENDER: [" + path + "] could not be opened; no texture");
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!decoded) {
        LogError("RENDER: [" + path + "] is not a readable PNG (" + stbi_failure_reason() + "); no texture");
        return nullptr;
    }
    // The file lists its top row first; the texture keeps its bottom row first.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> rgba(rowBytes * height);
    for (int row = 0; row < height; ++row) {
        std::memcpy(&rgba[row * rowBytes], decoded + (height - 1 - row) * rowBytes, rowBytes);
    }
    stbi_image_free(decoded);
    return FromPixels(std::filesystem::path(path).stem().string(), width, height, std::move(rgba));
}

} // namespace engine
