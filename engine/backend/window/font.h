// Text for the UI and the world: a TrueType font rasterised by stb_truetype into one atlas per
// pixel size (baked on first use, so every size asked for is drawn crisp), and the line layout
// both kinds of text share.
#pragma once

#include "engine/backend/window/gl.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::window {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct GlyphQuad {
    glm::vec2 min; // pixels; y up
    glm::vec2 max;
    glm::vec2 uvMin; // uvMin.y is the glyph's top row in the atlas
    glm::vec2 uvMax;
};

// Glyphs of a laid-out text, with the top-left corner of its block at (0, 0): lines go down (-y).
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    glm::vec2 size{0.0f}; // width of the widest line (or the box), height of all lines
    float lineHeight = 0.0f;
    GLuint atlas = 0;
};

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads a TrueType file; false with one log line when it is missing or not a font.
    bool Load(const std::string& path);
    [[nodiscard]] bool Loaded() const { return !_data.empty(); }

    // Lays out UTF-8 text at a pixel size. width > 0 is the box the lines are aligned in
    // (alignX: 0 left, 0.5 centre, 1 right) and, with wrap, broken to fit at spaces.
    [[nodiscard]] TextLayout Layout(std::string_view text, int pixelSize, float width, bool wrap,
                                    float alignX);

    [[nodiscard]] int BakedSizes() const { return static_cast<int>(_faces.size()); }

private:
    struct Face;
    Face* FaceFor(int pixelSize);
    // The texels the atlas's glyphs take at least at that scale, with their padding.
    [[nodiscard]] int GlyphArea(float scale) const;

    std::vector<unsigned char> _data;
    struct Info;
    std::unique_ptr<Info> _info;
    std::map<int, std::unique_ptr<Face>> _faces;
};

// Codepoints of UTF-8 text; a malformed byte reads as U+FFFD.
[[nodiscard]] std::vector<uint32_t> DecodeUtf8(std::string_view text);

} // namespace engine::window
