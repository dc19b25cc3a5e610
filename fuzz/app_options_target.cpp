// Feeds arbitrary bytes to the reader of the command line, which also reads the browser page's query:
// the bytes are split at NUL into arguments, as the system hands them over. Besides crashes, it checks
// that a command line is either refused with a message or gives options the game can use as they are.
#include "app/app_options.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool Usable(const skyline::AppOptions& o) {
    const auto side = [](int pixels) { return pixels >= 1 && pixels <= skyline::MaxWindowSide; };
    if (!side(o.windowWidth) || !side(o.windowHeight) || o.frames < 0) {
        return false;
    }
    if (o.screenshot && (o.screenshot->empty() || o.frames < 1)) {
        return false;
    }
    if (o.step && (!o.script || !(*o.step >= 0.001f && *o.step <= 1.0f))) {
        return false;
    }
    if (o.stage && *o.stage < 0) {
        return false;
    }
    if (o.scene && *o.scene != "Boot" && *o.scene != "Game" && *o.scene != "Lobby") {
        return false;
    }
    if (o.safeArea) {
        const float parts[] = {o.safeArea->x, o.safeArea->y, o.safeArea->width, o.safeArea->height};
        const auto inside = [](float v) { return std::isfinite(v) && v >= 0 && v <= skyline::MaxWindowSide; };
        if (!std::all_of(std::begin(parts), std::end(parts), inside) || o.safeArea->width <= 0 ||
            o.safeArea->height <= 0) {
            return false;
        }
    }
    for (const auto* path : {&o.script, &o.dataHome, &o.dataDir}) {
        if (*path && (*path)->empty()) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (std::size_t begin = 0; begin <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', begin), bytes.size());
        arguments.push_back(bytes.substr(begin, end - begin));
        begin = end + 1;
    }
    const skyline::ParsedOptions parsed = skyline::ParseAppOptions(arguments);
    if (parsed.error.empty() ? !Usable(parsed.options) : parsed.error.size() > 2 * bytes.size() + 200) {
        std::abort();
    }
    return 0;
}
