#include "app/app_options.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace skyline {
namespace {

template <class T> bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH" with both parts positive.
bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), width) &&
           ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0;
}

bool ParseSafeArea(const std::string& text, SafeAreaOption& area) {
    std::vector<float> parts;
    std::stringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, ',')) {
        float value = 0;
        if (!ParseNumber(piece, value)) {
            return false;
        }
        parts.push_back(value);
    }
    if (parts.size() != 4 || parts[2] <= 0 || parts[3] <= 0) {
        return false;
    }
    area = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

// The options of a scripted run. The step is kept between a millisecond and a second, so a script's
// hour of game time stays a bounded number of frames.
bool ParseScriptOption(const std::string& flag, const std::string& text, AppOptions& o, std::string& error) {
    if (flag == "--script") {
        o.script = text;
        return true;
    }
    if (flag == "--step") {
        float step = 0;
        if (!ParseNumber(text, step) || !(step >= 0.001f && step <= 1.0f)) {
            error = "--step expects seconds between 0.001 and 1, got '" + text + "'";
            return false;
        }
        o.step = step;
        return true;
    }
    int stage = 0;
    if (!ParseNumber(text, stage) || stage < 0) {
        error = "--stage expects a stage index (0 or more), got '" + text + "'";
        return false;
    }
    o.stage = stage;
    return true;
}

const std::vector<std::string>& StartScenes() {
    static const std::vector<std::string> names{"Boot", "Game", "Lobby"};
    return names;
}

bool IsStartScene(const std::string& name) {
    const auto& names = StartScenes();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string StartSceneList() {
    std::string list;
    for (const std::string& name : StartScenes()) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

} // namespace

ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                parsed.error = flag + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string v;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--fullscreen") {
            o.fullscreen = true;
        } else if (flag == "--debug-overlay") {
            o.debugOverlay = true;
        } else if (flag == "--help" || flag == "-h") {
            o.showHelp = true;
        } else if (flag == "--window") {
            if (!value(v)) {
                break;
            }
            if (!ParseSize(v, o.windowWidth, o.windowHeight)) {
                parsed.error = "--window expects WIDTHxHEIGHT in pixels, got '" + v + "'";
                break;
            }
        } else if (flag == "--screenshot") {
            if (!value(v)) {
                break;
            }
            o.screenshot = v;
        } else if (flag == "--frames") {
            if (!value(v)) {
                break;
            }
            if (!ParseNumber(v, o.frames) || o.frames <= 0) {
                parsed.error = "--frames expects a positive number of frames, got '" + v + "'";
                break;
            }
        } else if (flag == "--data-home") {
            if (!value(v)) {
                break;
            }
            o.dataHome = v;
        } else if (flag == "--data-dir") {
            if (!value(v)) {
                break;
            }
            o.dataDir = v;
        } else if (flag == "--seed") {
            if (!value(v)) {
                break;
            }
            uint32_t seed = 0;
            if (!ParseNumber(v, seed)) {
                parsed.error = "--seed expects a non-negative integer, got '" + v + "'";
                break;
            }
            o.seed = seed;
        } else if (flag == "--safe-area") {
            if (!value(v)) {
                break;
            }
            SafeAreaOption area;
            if (!ParseSafeArea(v, area)) {
                parsed.error = "--safe-area expects X,Y,WIDTH,HEIGHT in pixels, got '" + v + "'";
                break;
            }
            o.safeArea = area;
        } else if (flag == "--scene") {
            if (!value(v)) {
                break;
            }
            if (!IsStartScene(v)) {
                parsed.error = "--scene expects one of " + StartSceneList() + ", got '" + v + "'";
                break;
            }
            o.scene = v;
        } else if (flag == "--script" || flag == "--step" || flag == "--stage") {
            if (!value(v) || !ParseScriptOption(flag, v, o, parsed.error)) {
                break;
            }
        } else {
            parsed.error = "unknown option '" + flag + "'";
            break;
        }
    }
    if (parsed.error.empty() && o.step && !o.script) {
        parsed.error = "--step sets the frame step of a --script run; give --script too";
    }
    if (parsed.error.empty() && o.screenshot && o.frames == 0) {
        o.frames = 1;
    }
    return parsed;
}

std::string AppUsage() {
    return "usage: skyline [options]\n"
           "  --window WxH          window size in pixels (default 540x1170)\n"
           "  --fullscreen          fill the screen\n"
           "  --headless            no window, no GPU, no sound card\n"
           "  --frames N            run N frames, then quit\n"
           "  --screenshot PATH     write the last frame as a PNG, then quit\n"
           "  --debug-overlay       show the debug overlay (F1 toggles it)\n"
           "  --data-home DIR       where progress is kept (default $XDG_DATA_HOME/skyline)\n"
           "  --data-dir DIR        the shipped data directory\n"
           "  --seed N              seed the shared random generator\n"
           "  --safe-area X,Y,W,H   pretend the screen has a notch: the usable rectangle in pixels\n"
           "  --script FILE         play a script of JSON commands, one result line each on stdout\n"
           "  --step SECONDS        the fixed frame step of a script run (default 1/60)\n"
           "  --stage I             play stage I (from 0), whatever progress is stored\n"
           "  --scene NAME          after loading, go to Game (default), Lobby or stay in Boot\n";
}

} // namespace skyline
