// Screenshots (and pictures painted in code, such as the desktop icon) as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::window {

// Writes RGBA pixels whose rows run from the bottom (as GL reads them) as an opaque PNG, top row
// first, creating missing folders. The file appears whole or not at all (a full disk leaves no
// partial file behind), and it replaces only a regular file: a link, a FIFO, a device node or a
// folder at the path is left as it is. False with one log line when it cannot be written. A picture with
// see-through parts (an icon) keeps its alpha with keepAlpha.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaFromBottom,
              bool keepAlpha = false);

} // namespace engine::window
