// skyline-web-assets: what the browser build needs besides the program, made at build time by the
// game's own content and renderer code, so the page and the game cannot disagree:
//   - the icons (painted as the desktop icon is): 192 and 512 for the web app, a full-bleed 512 a
//     phone may mask, the apple-touch-icon and the favicon;
//   - manifest.webmanifest, its colours the first theme's sky, under which the game opens;
//   - glyphs.txt: the characters the text atlas holds, for cutting the font down to them.
//   skyline-web-assets OUTDIR
#include "content/icon/app_icon.h"
#include "content/themes/theme.h"
#include "engine/backend/window/glyph_ranges.h"
#include "engine/backend/window/png_file.h"
#include "engine/services/atomic_file.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using skyline::content::IconShape;

struct IconFile {
    const char* name;
    int size;
    IconShape shape;
    const char* purpose; // in the manifest; nullptr for the page's own links
};

constexpr IconFile kIcons[] = {
    {"icon-192.png", 192, IconShape::Rounded, "any"},
    {"icon-512.png", 512, IconShape::Rounded, "any"},
    {"icon-maskable-512.png", 512, IconShape::FullBleed, "maskable"},
    // iOS rounds the corners itself and shows see-through ones black.
    {"apple-touch-icon.png", 180, IconShape::FullBleed, nullptr},
    {"favicon.png", 48, IconShape::Rounded, nullptr},
};

std::string HtmlColour(glm::vec3 colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(std::lround(colour.r * 255.0f)),
                  static_cast<unsigned>(std::lround(colour.g * 255.0f)),
                  static_cast<unsigned>(std::lround(colour.b * 255.0f)));
    return text;
}

std::string Manifest() {
    const std::string sky = HtmlColour(skyline::content::Themes().front().sky);
    nlohmann::ordered_json icons = nlohmann::ordered_json::array();
    for (const IconFile& icon : kIcons) {
        if (icon.purpose) {
            const std::string side = std::to_string(icon.size);
            icons.push_back({{"src", icon.name},
                             {"sizes", side + "x" + side},
                             {"type", "image/png"},
                             {"purpose", icon.purpose}});
        }
    }
    const nlohmann::ordered_json manifest = {
        {"name", "Skyline"},
        {"short_name", "Skyline"},
        {"description", SKYLINE_SUMMARY},
        {"start_url", "./"},
        {"scope", "./"},
        {"display", "standalone"},
        // What the game is laid out for first; a turned phone still gets its whole screen.
        {"orientation", "portrait"},
        {"theme_color", sky},
        {"background_color", sky},
        {"icons", icons},
    };
    return manifest.dump(2) + "\n";
}

std::string GlyphList() {
    std::string list =
        "# The characters the game's text atlas holds (engine/backend/window/glyph_ranges.h)\n";
    for (const engine::window::CodeRange& range : engine::window::kGlyphRanges) {
        char line[32];
        std::snprintf(line, sizeof line, "U+%04X-%04X\n", static_cast<unsigned>(range.first),
                      static_cast<unsigned>(range.first + static_cast<uint32_t>(range.count) - 1));
        list += line;
    }
    return list;
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::string error;
    if (!engine::WriteFileAtomically(file, text, error)) {
        std::fprintf(stderr, "skyline-web-assets: cannot write %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skyline-web-assets OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (const IconFile& icon : kIcons) {
        if (!engine::window::WritePng((out / icon.name).string(), icon.size, icon.size,
                                      skyline::content::PaintAppIcon(icon.size, icon.shape), true)) {
            return 1; // the writer has said why
        }
    }
    return WriteText(out / "manifest.webmanifest", Manifest()) && WriteText(out / "glyphs.txt", GlyphList())
               ? 0
               : 1;
}
