/*
 * Hands out meshes and materials by name, making each on its first request and returning the
 * stored one afterwards. It also keeps the palette, one texture of colour swatches that fills up
 * as PaletteUv meets new colours. The texture itself is the record of which swatches are taken, so
 * no separate list has to be kept in step.
 */
#include "content/kit/kit_cache.h"

#include "content/made_once.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace skyline::content {

std::shared_ptr<engine::Mesh> SharedMesh(const std::string& key,
                                         const std::function<std::shared_ptr<engine::Mesh>()>& make) {
    // A stored key never runs make again, so the key must say everything that shapes the mesh. The
    // result of make is used at once and must not be null.
    return MadeOnce<engine::Mesh>("Kit/Meshes/" + key, [&] {
        std::shared_ptr<engine::Mesh> mesh = make();
        mesh->SetName(key);
        return mesh;
    });
}

std::shared_ptr<engine::Material> SharedMaterial(const std::string& name, const Look& look) {
    return MadeOnce<engine::Material>("Kit/Materials/" + name, [&] {
        auto material =
            engine::Material::Create(name, look.unlit ? "Unlit" : engine::Material::kStandardShader);
        material->SetColor(glm::vec4(look.colour, look.alpha));
        // Paintable looks for the presence of this property, not its value, so setting it even to
        // black would keep a plain colour off the palette.
        if (look.emission != glm::vec3(0.0f)) {
            material->SetColor(engine::Material::kEmissionColor, glm::vec4(look.emission, 1.0f));
        }
        material->SetTransparent(look.alpha < 1.0f);
        material->SetOverlay(look.overlay);
        return material;
    });
}

} // namespace skyline::content

namespace skyline::content {
namespace {

constexpr int kSwatch = 4; // texels a side, so filtering at a swatch's centre never bleeds
constexpr int kSwatchesPerRow = 64;
constexpr int kAtlasSize = kSwatch * kSwatchesPerRow;
constexpr const char* kPalettePath = "Kit/Materials/Palette";

// Going through PaletteMaterial creates the texture if this is the first use.
std::shared_ptr<engine::Texture2D> Atlas() { return PaletteMaterial()->MainTexture(); }

// Swatches run along a row, then on to the next: number 70 is column 6 of row 1, with its corner
// at texel (24, 4).
glm::ivec2 Corner(int swatch) {
    return {(swatch % kSwatchesPerRow) * kSwatch, (swatch / kSwatchesPerRow) * kSwatch};
}

} // namespace

std::shared_ptr<engine::Material> PaletteMaterial() {
    return MadeOnce<engine::Material>(kPalettePath, [] {
        auto material = engine::Material::Create("Palette");
        // Unused swatches are transparent black: the first one found so is the next free one.
        material->SetMainTexture(
            engine::Texture2D::Create("Palette", kAtlasSize, kAtlasSize, glm::vec4(0.0f)));
        return material;
    });
}

glm::vec2 PaletteUv(glm::vec3 colour) {
    std::shared_ptr<engine::Texture2D> atlas = Atlas();
    // Rounded to the 255 steps of a colour byte, so nearly equal colours share a swatch: 0.45
    // becomes 115/255. The alpha of 1 marks the swatch as taken.
    const glm::vec4 wanted(glm::round(glm::clamp(colour, 0.0f, 1.0f) * 255.0f) / 255.0f, 1.0f);
    int swatch = 0;
    for (; swatch < kSwatchesPerRow * kSwatchesPerRow; ++swatch) {
        const glm::vec4 found = atlas->GetPixel(Corner(swatch).x, Corner(swatch).y);
        // Swatches fill in order and are never freed, so the first empty one proves the colour is
        // not there yet.
        if (found.a == 0.0f || glm::all(glm::lessThan(glm::abs(found - wanted), glm::vec4(0.5f / 255.0f)))) {
            break;
        }
    }
    if (swatch == kSwatchesPerRow * kSwatchesPerRow) {
        engine::LogWarning("CONTENT: the palette is full; a colour shows as the last swatch");
        --swatch;
    }
    const glm::ivec2 corner = Corner(swatch);
    // Only a new swatch is painted. When the palette is full, the last one already has its alpha
    // and keeps its colour.
    if (atlas->GetPixel(corner.x, corner.y).a == 0.0f) {
        for (int y = 0; y < kSwatch; ++y) {
            for (int x = 0; x < kSwatch; ++x) {
                atlas->SetPixel(corner.x + x, corner.y + y, wanted);
            }
        }
    }
    return (glm::vec2(corner) + glm::vec2(kSwatch / 2.0f)) / static_cast<float>(kAtlasSize);
}

// A swatch carries nothing but an opaque colour, so glow, blending, a texture or unlit drawing
// needs its own material.
bool Paintable(const engine::Material& material) {
    return !material.Unlit() && !material.Transparent() &&
           !material.HasProperty(engine::Material::kEmissionColor) && !material.MainTexture() &&
           material.Color().a >= 1.0f;
}

} // namespace skyline::content
