#include "engine/backend/window/png_file.h"

#include "engine/core/log.h"

#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine::window {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaFromBottom) {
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
    for (size_t i = 3; i < rows.size(); i += 4) {
        rows[i] = 255;
    }
    std::error_code error;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, error);
    }
    if (stbi_write_png(path.c_str(), width, height, 4, rows.data(), static_cast<int>(stride)) == 0) {
        LogError("SCREENSHOT: [" + path + "] could not be written");
        return false;
    }
    return true;
}

} // namespace engine::window
