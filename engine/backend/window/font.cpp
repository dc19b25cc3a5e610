/*
 * Turns UTF-8 text into positioned quads over a glyph atlas. Load keeps the font's bytes, from
 * which FaceFor bakes one atlas per pixel size on first request and caches it. Layout decodes the
 * text, measures it with the advances of that face, breaks and trims the lines, then emits quads
 * that refer to the face's texture. A font must be loaded before anything is baked, and baking or
 * dropping a face makes GL calls, so a context has to be current then.
 */
#include "engine/backend/window/font.h"

#include "engine/backend/window/glyph_ranges.h"
#include "engine/backend/window/mipmaps.h"
#include "engine/core/log.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine::window {
namespace {

constexpr int kPadding = 1; // texels between glyphs in the atlas

} // namespace

// Wraps the stb_truetype type so that font.h can hold it by pointer without including stb's
// header.
struct Font::Info {
    stbtt_fontinfo font;
};

// One baked size: the atlas texture, where each glyph sits in it, and the vertical metrics in
// pixels at that size.
struct Font::Face {
    GLuint texture = 0;
    glm::ivec2 atlasSize{0};
    std::vector<std::vector<stbtt_packedchar>> chars; // one list per entry of kGlyphRanges
    float ascent = 0.0f;
    float lineHeight = 0.0f;
    float scale = 0.0f;

    // Runs when the font is destroyed or another one is loaded; the GL context that made the
    // texture must still be current.
    ~Face() { glDeleteTextures(1, &texture); }

    // The packed range holding the codepoint, and its index there; a character the atlas lacks
    // gets the replacement glyph, which the atlas always holds.
    const stbtt_packedchar* Find(uint32_t codepoint, int& index) const {
        for (size_t r = 0; r < std::size(kGlyphRanges); ++r) {
            if (codepoint >= kGlyphRanges[r].first &&
                codepoint < kGlyphRanges[r].first + uint32_t(kGlyphRanges[r].count)) {
                index = static_cast<int>(codepoint - kGlyphRanges[r].first);
                return chars[r].data();
            }
        }
        // The recursion goes one level deep at most: a failed search for the replacement character
        // itself ends in nullptr.
        return codepoint != kReplacementCharacter ? Find(kReplacementCharacter, index) : nullptr;
    }
};

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> codepoints;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an impossible lead. The check below also turns a sequence cut off by the end of the text
        // into a replacement character.
        int length = byte < 0x80           ? 1
                     : (byte >> 5) == 0x6  ? 2
                     : (byte >> 4) == 0xE  ? 3
                     : (byte >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            codepoints.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte. For E2 82 AC the length is 3 and the
        // mask 0x0F, leaving 2; adding six bits per following byte gives 130, then 8364, which is
        // U+20AC.
        uint32_t codepoint = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        codepoints.push_back(valid ? codepoint : kReplacementCharacter);
        // After a bad sequence only the lead byte is skipped, so a valid character starting right
        // behind it is still read.
        i += valid ? static_cast<size_t>(length) : 1;
    }
    return codepoints;
}

// Constructor and destructor are defined here because the unique_ptr members need the complete
// Info and Face types to delete them.
Font::Font() : _info(std::make_unique<Info>()) {}
Font::~Font() = default;

bool Font::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file that cannot be opened yields no bytes, and the empty test comes first so that stb
    // never reads from an empty buffer.
    if (data.empty() ||
        stbtt_InitFont(&_info->font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) == 0) {
        LogError("FONT: [" + path + "] is missing or not a TrueType font; text is not drawn");
        _data.clear();
        return false;
    }
    _data = std::move(data);
    // stbtt_InitFont keeps pointers into the bytes; point it at the buffer we keep.
    stbtt_InitFont(&_info->font, _data.data(), stbtt_GetFontOffsetForIndex(_data.data(), 0));
    // Faces baked from the previous font hold its glyphs and metrics, so they go, and with them
    // any Face pointer or atlas name handed out earlier.
    _faces.clear();
    return true;
}

// Sums the padded bitmap boxes without rasterising. It is a lower bound, since packing rectangles
// leaves gaps, so FaceFor may still have to grow beyond it.
int Font::GlyphArea(float scale) const {
    int area = 0;
    for (const CodeRange& range : kGlyphRanges) {
        for (int i = 0; i < range.count; ++i) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointBitmapBox(&_info->font, static_cast<int>(range.first) + i, scale, scale, &x0,
                                        &y0, &x1, &y1);
            area += (x1 - x0 + kPadding) * (y1 - y0 + kPadding);
        }
    }
    return area;
}

Font::Face* Font::FaceFor(int pixelSize) {
    auto found = _faces.find(pixelSize);
    if (found != _faces.end()) {
        return found->second.get();
    }
    auto face = std::make_unique<Face>();
    // Em-to-pixel scale, matching STBTT_POINT_SIZE in the pack ranges below, so the measured area
    // and the line metrics agree with the rasterised glyphs.
    face->scale = stbtt_ScaleForMappingEmToPixels(&_info->font, static_cast<float>(pixelSize));
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&_info->font, &ascent, &descent, &lineGap);
    face->ascent = static_cast<float>(ascent) * face->scale;
    // Descent is negative below the baseline, so subtracting it adds its depth: 900, -200 and a
    // gap of 50 make 1150 font units.
    face->lineHeight = static_cast<float>(ascent - descent + lineGap) * face->scale;

    // Grow the atlas until every glyph fits. Each try rasterises every glyph, so sizes too small to
    // hold the glyphs' area are not tried (the first screen's largest text tried five).
    const int area = GlyphArea(face->scale);
    std::vector<unsigned char> pixels;
    glm::ivec2 size{256, 256};
    // Doubles the smaller side, width first on a tie: 256x256, 512x256, 512x512 and so on, ending
    // at 4096x2048.
    while (size.x < 4096 && size.x * size.y < area) {
        (size.x <= size.y ? size.x : size.y) *= 2;
    }
    for (bool packed = false; !packed;) {
        pixels.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), 0);
        stbtt_pack_context pack;
        stbtt_PackBegin(&pack, pixels.data(), size.x, size.y, 0, kPadding, nullptr);
        // Glyph positions belong to one atlas size, so each try starts with fresh lists. They are
        // sized before stb gets pointers into them and must not be resized while packing.
        face->chars.assign(std::size(kGlyphRanges), {});
        std::vector<stbtt_pack_range> ranges;
        for (size_t r = 0; r < std::size(kGlyphRanges); ++r) {
            face->chars[r].resize(static_cast<size_t>(kGlyphRanges[r].count));
            ranges.push_back({STBTT_POINT_SIZE(static_cast<float>(pixelSize)),
                              static_cast<int>(kGlyphRanges[r].first), nullptr, kGlyphRanges[r].count,
                              face->chars[r].data(), 0, 0});
        }
        packed =
            stbtt_PackFontRanges(&pack, _data.data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
        stbtt_PackEnd(&pack);
        if (!packed) {
            if (size.x >= 4096) {
                LogWarning("FONT: glyphs of size " + std::to_string(pixelSize) + " do not fit a 4096 atlas");
                // The face is still built and cached from this last try, so the warning comes once
                // per size and not on every frame.
                break;
            }
            (size.x <= size.y ? size.x : size.y) *= 2;
        }
    }
    face->atlasSize = size;
    glGenTextures(1, &face->texture);
    glBindTexture(GL_TEXTURE_2D, face->texture);
    // The atlas is coverage only: stored as white with coverage for alpha, so the quad shader that
    // draws sprites draws text too (WebGL has no texture swizzle to read a one-channel atlas so).
    std::vector<uint8_t> rgba(pixels.size() * 4, 255);
    for (size_t i = 0; i < pixels.size(); ++i) {
        rgba[i * 4 + 3] = pixels[i];
    }
    UploadWithMipmaps(rgba.data(), size.x, size.y);
    // Clamping keeps filtering at the atlas's border from picking up texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The map owns the face through a unique_ptr, so this pointer stays valid while other sizes
    // are added, until the next Load.
    Face* raw = face.get();
    _faces.emplace(pixelSize, std::move(face));
    return raw;
}

TextLayout Font::Layout(std::string_view text, int pixelSize, float width, bool wrap, float alignX) {
    TextLayout layout;
    if (!Loaded() || pixelSize <= 0) {
        return layout;
    }
    // Sizes above 512 share the 512 face and are laid out with its metrics, which bounds the atlas
    // size and the number of faces.
    Face* face = FaceFor(std::min(pixelSize, 512));
    layout.atlas = face->texture;
    layout.lineHeight = face->lineHeight;

    auto advanceOf = [&](uint32_t codepoint) {
        int index = 0;
        const stbtt_packedchar* chars = face->Find(codepoint, index);
        return chars[index].xadvance;
    };

    // Break into lines: at newlines, and with wrap at the last space that still fits the width.
    std::vector<std::vector<uint32_t>> lines(1);
    std::vector<float> widths(1, 0.0f);
    // Index of the latest space in the current line, or npos when the line has no place to break;
    // a word longer than the box then runs past its edge.
    size_t lastSpace = std::string_view::npos;
    for (uint32_t codepoint : DecodeUtf8(text)) {
        if (codepoint == '\n') {
            lines.emplace_back();
            widths.push_back(0.0f);
            lastSpace = std::string_view::npos;
            continue;
        }
        if (codepoint == '\r') {
            continue;
        }
        auto& line = lines.back();
        float advance = advanceOf(codepoint);
        // A space never causes a break, as trailing spaces are trimmed later. With advances of 10
        // and a width of 45, the last letter of "aa bb" would reach 50: the line keeps "aa " at
        // 30, and "b" moves down with 10 before the new letter makes it 20.
        if (wrap && width > 0.0f && codepoint != ' ' && widths.back() + advance > width &&
            lastSpace != std::string_view::npos) {
            std::vector<uint32_t> rest(line.begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1, line.end());
            float restWidth = 0.0f;
            for (uint32_t c : rest) {
                restWidth += advanceOf(c);
            }
            line.resize(lastSpace + 1); // the space stays, trimmed below
            widths.back() -= restWidth;
            // This push may reallocate the list and leave `line` dangling, so the code below goes
            // through lines.back() again.
            lines.push_back(std::move(rest));
            widths.push_back(restWidth);
            lastSpace = std::string_view::npos;
        }
        if (codepoint == ' ') {
            lastSpace = lines.back().size();
        }
        lines.back().push_back(codepoint);
        widths.back() += advance;
    }
    // Trailing spaces of a line do not count when it is aligned.
    for (size_t l = 0; l < lines.size(); ++l) {
        while (!lines[l].empty() && lines[l].back() == ' ') {
            widths[l] -= advanceOf(' ');
            lines[l].pop_back();
        }
    }

    // Without a box the widest line sets the width, so alignment still works between the lines.
    // There is at least one line, even for empty text, so max_element has something to return.
    float boxWidth = width > 0.0f ? width : *std::max_element(widths.begin(), widths.end());
    layout.size = {boxWidth, face->lineHeight * static_cast<float>(lines.size())};
    for (size_t l = 0; l < lines.size(); ++l) {
        float x = (boxWidth - widths[l]) * alignX;
        float y = 0.0f; // stb's quads run downwards from the baseline
        float baseline = -face->ascent - face->lineHeight * static_cast<float>(l);
        for (uint32_t codepoint : lines[l]) {
            int index = 0;
            const stbtt_packedchar* chars = face->Find(codepoint, index);
            stbtt_aligned_quad q;
            // Moves x on by the glyph's advance; the final 0 keeps fractional positions instead of
            // snapping to whole pixels.
            stbtt_GetPackedQuad(chars, face->atlasSize.x, face->atlasSize.y, index, &x, &y, &q, 0);
            // Glyphs without area, such as spaces, have advanced x already and need no quad.
            // Subtracting from the baseline flips stb's downward y, so q.y1 becomes the lower
            // edge.
            if (q.x1 > q.x0 && q.y1 > q.y0) {
                layout.glyphs.push_back(
                    {{q.x0, baseline - q.y1}, {q.x1, baseline - q.y0}, {q.s0, q.t0}, {q.s1, q.t1}});
            }
        }
    }
    return layout;
}

} // namespace engine::window
