/*
 * Fills the resource registry with the game's content and defines the path builders that name it.
 * Each theme's materials, height pictures and buildings go in first, then the board's templates,
 * the sounds and the city kit. Templates that are game objects are built in the registry's
 * template store, which is passed down to each maker.
 */
#include "content/register_resources.h"

#include "content/city_kit.h"
#include "content/kit/buildings.h"
#include "content/kit/kit_registry.h"
#include "content/sounds/synth_clips.h"
#include "content/sprites/height_sprites.h"
#include "content/templates/board_pieces.h"
#include "content/themes/theme.h"
#include "engine/services/resources.h"

namespace skyline::content {

std::string BlockMaterialFolder(std::string_view theme) {
    return "Materials/PreBuildings/" + std::string(theme);
}
std::string HeightSpriteFolder(std::string_view theme) { return "Images/PreBuildings/" + std::string(theme); }
// Ends in a slash, unlike the two folders above, because the building's name is appended to it
// directly.
std::string BuildingFolder(std::string_view theme, int height) {
    return "Prefabs/Building/" + std::string(theme) + "/" + std::to_string(height) + "/";
}
std::string SoundPath(std::string_view clip) { return "Sounds/" + std::string(clip); }

void RegisterCityKit(engine::Scene& store) {
    RegisterProps(store);
    RegisterMotion(store);
}

void RegisterContentResources() {
    engine::Scene& store = engine::Resources::TemplateStore();
    for (const Theme& theme : Themes()) {
        const auto materials = BlockMaterials(theme);
        for (int h = 1; h <= kTallestBlock; ++h) {
            // Named by number: the loader orders a folder by the number each name spells.
            auto material = materials[static_cast<size_t>(h - 1)];
            engine::Resources::Register(BlockMaterialFolder(theme.token) + "/" + std::to_string(h), material);
        }
        // Pictures begin at 0, one more than the materials, since the palette also has an entry
        // for height 0.
        for (int h = 0; h <= kTallestBlock; ++h) {
            engine::Resources::Register(HeightSpriteFolder(theme.token) + "/" + std::to_string(h),
                                        MakeHeightSprite(theme, h));
        }
        for (int h = 1; h <= kTallestBlock; ++h) {
            for (int i = 0; i < kBuildingsPerHeight; ++i) {
                engine::GameObject* building = MakeBuilding(store, theme, h, i);
                // The last part of the path is the name MakeBuilding gave the object, so renaming
                // buildings there changes the paths they are found under.
                engine::Resources::Register(BuildingFolder(theme.token, h) + building->Name(), *building);
            }
        }
    }
    RegisterBoardTemplates(store);
    for (std::string_view name : kClipNames) {
        engine::Resources::Register(SoundPath(name), SynthesiseClip(name));
    }
    RegisterCityKit(store);
}

} // namespace skyline::content
