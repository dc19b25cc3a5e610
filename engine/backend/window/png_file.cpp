#include "engine/backend/window/png_file.h"

#include "engine/core/log.h"

#include "engine/services/atomic_file.h"

#include <stb_image_write.h>

#include <algorithm>
#include <new>

namespace engine::window {

namespace {

bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaFromBottom,
           bool keepAlpha) {
    size_t stride = static_cast<size_t>(width) * 4;
    if (width <= 0 || height <= 0 || rgbaFromBottom.size() != stride * static_cast<size_t>(height)) {
        LogError("SCREENSHOT: [" + path + "] has no frame to write");
        return false;
    }
    std::vector<uint8_t> rows(rgbaFromBottom.size());
    for (int y = 0; y < height; ++y) {
        auto from = rgbaFromBottom.begin() +
                    static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * stride);
        std::copy_n(from, stride,
                    rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride));
    }
    // What the player saw was opaque, whatever alpha blending left in the buffer.
    for (size_t i = 3; i < rows.size() && !keepAlpha; i += 4) {
        rows[i] = 255;
    }
    // Encoded in memory and written through the checked atomic writer: stb's own file writer
    // ignores write errors, so a full disk left a truncated PNG reported as saved.
    std::string png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width, height, 4, rows.data(), static_cast<int>(stride)) == 0) {
        LogError("SCREENSHOT: [" + path + "] could not be encoded");
        return false;
    }
    std::string error;
    const bool written = WriteFileAtomically(path, png, error, ReplacePolicy::RegularFileOnly);
    if (!written) {
        LogError("SCREENSHOT: [" + path + "] could not be written: " + error);
        return false;
    }
    return true;
}

} // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaFromBottom,
              bool keepAlpha) {
    // The flipped copy and the encoded file of a large frame are each as big as the frame again.
    try {
        return Write(path, width, height, rgbaFromBottom, keepAlpha);
    } catch (const std::bad_alloc&) {
        LogError("SCREENSHOT: [" + path + "] not enough memory to encode a frame of " +
                 std::to_string(width) + " x " + std::to_string(height) + " pixels");
        return false;
    }
}

} // namespace engine::window
