// Every resource the game can ask for exists for every theme the shipped stage table names, so a
// new theme token or a renamed folder cannot ship broken.
#include "content_world.h"

#include "content/city_kit.h"
#include "content/kit/buildings.h"
#include "content/sounds/synth_clips.h"
#include "content/templates/board_pieces.h"
#include "content/themes/theme.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "game/board/building.h"
#include "game/board/info_board.h"
#include "game/board/ink_color.h"
#include "game/board/note_markers.h"
#include "game/board/slot.h"
#include "game/data/game_data_manager.h"
#include "puzzle/cfg/table_parser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using namespace skyline::content;
using content_testing::ContentWorld;
using content_testing::Template;

namespace {

// The set keeps each theme once, however many stages name it. If the file cannot be opened the
// text stays empty, and the caller checks that some themes were found, so the walk cannot pass by
// visiting nothing.
std::set<std::string> ShippedThemes() {
    // The two parts are joined without a separator, so the slash between them has to come from one
    // of the parts.
    std::ifstream file(std::string(SKYLINE_SOURCE_DATA_DIR) +
                       std::string(skyline::GameDataManager::StageTablePath));
    std::stringstream text;
    text << file.rdbuf();
    const cfg::TbStage table = cfg::ParseTbStage(text.str());
    std::set<std::string> themes;
    for (const cfg::Stage& stage : table.DataList()) {
        themes.insert(stage.Theme());
    }
    return themes;
}

// A null object counts as outside, so an unset reference makes a check fail instead of crashing
// the test.
bool IsInside(const engine::GameObject* object, const engine::GameObject& root) {
    return object && object->GetTransform()->IsChildOf(root.GetTransform());
}

} // namespace

TEST(ResourceWalk, EveryThemeOfTheShippedTableHasMaterialsPicturesAndBuildings) {
    ContentWorld w;
    const std::set<std::string> themes = ShippedThemes();
    ASSERT_FALSE(themes.empty());
    for (const std::string& token : themes) {
        SCOPED_TRACE(token);
        const Theme* theme = FindTheme(token);
        // The theme is dereferenced in the loops below, so a token without a theme has to stop the
        // test here.
        ASSERT_NE(theme, nullptr) << "no theme table";

        // The director indexes materials by height - 1 and the palette pictures by height.
        const auto materials = engine::Resources::LoadAllShared<engine::Material>(BlockMaterialFolder(token));
        // The loop below uses the material's index on the theme's own colours, so the count must
        // be right before it runs. Height 1 is material 0.
        ASSERT_EQ(materials.size(), static_cast<size_t>(skyline::kTallestBlock));
        for (size_t i = 0; i < materials.size(); ++i) {
            EXPECT_EQ(glm::vec3(materials[i]->Color()), theme->blocks[i]) << "material " << i;
        }
        const auto sprites = engine::Resources::LoadAllShared<engine::Sprite>(HeightSpriteFolder(token));
        // There is one picture more than there are materials, since height 0, the empty cell, has
        // a picture but no block. The load order must be the order of the heights: index 2 has to
        // be the picture named "2".
        ASSERT_EQ(sprites.size(), static_cast<size_t>(skyline::kTallestBlock + 1));
        for (size_t h = 0; h < sprites.size(); ++h) {
            EXPECT_EQ(sprites[h]->Name(), std::to_string(h));
        }

        for (int h = 1; h <= skyline::kTallestBlock; ++h) {
            const std::string folder = BuildingFolder(token, h);
            const auto inLoaderOrder = engine::Resources::LoadAll<engine::GameObject>(folder);
            // Each height needs at least three buildings to pick from, in every theme.
            ASSERT_GE(inLoaderOrder.size(), 3u) << folder;
            for (size_t i = 0; i < inLoaderOrder.size(); ++i) {
                // The stored path of pick i is the folder followed by "{Theme}_building{h}_{i}".
                const std::string stored =
                    folder + token + "_building" + std::to_string(h) + "_" + std::to_string(i);
                // This compares pointers, so the path has to lead to the very template that the
                // folder lists at this index. For height 2 and pick 1 the path ends in
                // "_building2_1". If the listing order and the numbers in the names drifted apart,
                // a stored pick would bring back a different building.
                EXPECT_EQ(Template(stored), inLoaderOrder[i]) << stored;
            }
        }
    }
}

TEST(ResourceWalk, BoardTemplatesCarryWhatTheBoardUses) {
    ContentWorld w;
    for (int h = 0; h <= skyline::kTallestBlock; ++h) {
        SCOPED_TRACE(h);
        engine::GameObject* piece = Template(PieceTemplatePath(h));
        ASSERT_NE(piece, nullptr);
        // The tag, the collider and the Building are all checked on the root of the piece, since a
        // tap's hit gives the object that carries the collider.
        EXPECT_TRUE(piece->CompareTag(skyline::Building::Tag));
        EXPECT_NE(piece->GetComponent<engine::Collider>(), nullptr);
        auto* building = piece->GetComponent<skyline::Building>();
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->HeightLevel, h);
        // The height is cast straight to the pool type, so the enumerators for the pieces must
        // keep the same values as the heights. Reordering them would put a piece of height 3 into
        // another pool.
        EXPECT_EQ(building->PoolType, static_cast<skyline::PoolType>(h));
        EXPECT_TRUE(IsInside(building->_arrowObj.Get(), *piece));
        EXPECT_FALSE(building->_arrowObj->ActiveSelf());
        // The empty piece has nothing to draw, so these references are unset at height 0 and set
        // from 1 upwards. The warning and the normal model come as a pair: one without the other
        // fails.
        EXPECT_EQ(building->_ms.IsSet(), h > 0);
        EXPECT_EQ(building->_warnModel.IsSet(), h > 0);
        EXPECT_EQ(building->_warnModel.IsSet(), building->_normalModel.IsSet());
        if (h > 0) {
            EXPECT_TRUE(IsInside(building->_warnModel.Get(), *piece));
            EXPECT_FALSE(building->_warnModel->ActiveSelf());
            // The block stands on its cell, as tall as its height says.
            const engine::Bounds box = content_testing::DrawnBounds(*building->_ms->GetGameObject());
            const glm::vec3 size = box.Size();
            // The height of the drawn bounds follows BlockHeight, while the width is the same
            // footprint at every height.
            EXPECT_NEAR(size.y, BlockHeight(h), 0.01f);
            EXPECT_NEAR(size.x, kFootprint, 0.01f);
            // Taps land on what is drawn, not round it.
            const auto* collider = piece->GetComponent<engine::BoxCollider>();
            // The collider must be a box here, since its size is read directly and compared with
            // the drawn size.
            ASSERT_NE(collider, nullptr);
            EXPECT_NEAR(collider->Size().x, size.x, 0.01f);
            EXPECT_NEAR(collider->Size().y, size.y, 0.01f);
            // Its height on its top, face up, a digit over a third of the cell tall.
            ASSERT_TRUE(building->_numeral.IsSet());
            EXPECT_EQ(building->_numeral->Text(), std::to_string(h));
            EXPECT_GT(building->_numeral->GetTransform()->TransformDirection({0, 0, -1}).y, 0.99f);
            // The template stands at the origin, so the numeral's height in the world is its
            // height above the cell. The tolerance of 0.02 leaves room to lift the digit slightly
            // off the face it lies on.
            EXPECT_NEAR(building->_numeral->GetTransform()->Position().y, BlockHeight(h), 0.02f);
        }
    }
    // The empty piece's pencil notes: a hidden marker per height, its number lying face up.
    auto* notes = Template(PieceTemplatePath(0))->GetComponent<skyline::NoteMarkers>();
    ASSERT_NE(notes, nullptr);
    // Both lists are sized before the loop, which indexes the markers by height - 1: the marker
    // for height 1 is at index 0.
    ASSERT_EQ(notes->_markers.size(), static_cast<size_t>(skyline::kTallestBlock));
    ASSERT_EQ(notes->_plates.size(), static_cast<size_t>(skyline::kTallestBlock));
    for (int h = 1; h <= skyline::kTallestBlock; ++h) {
        SCOPED_TRACE(h);
        const engine::GameObject* marker = notes->_markers[static_cast<size_t>(h - 1)].Get();
        ASSERT_TRUE(IsInside(marker, *Template(PieceTemplatePath(0))));
        EXPECT_FALSE(marker->ActiveSelf());
        // The search has to include inactive children, because the marker is hidden, as was just
        // checked.
        const auto* number = marker->GetComponentInChildren<engine::TextMesh>(true);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->Text(), std::to_string(h));
        // Text is read from its -z side: that side faces the sky.
        const glm::vec3 readFrom = number->GetTransform()->TransformDirection({0, 0, -1});
        EXPECT_GT(readFrom.y, 0.99f);
        // The number's middle must lie within half a footprint of the piece's middle on both axes,
        // so that a note stays on its own cell.
        EXPECT_LT(std::abs(number->GetTransform()->Position().x), kFootprint / 2);
        EXPECT_LT(std::abs(number->GetTransform()->Position().z), kFootprint / 2);
    }
    ASSERT_NE(Template(kSlotTemplatePath), nullptr);
    EXPECT_NE(Template(kSlotTemplatePath)->GetComponent<skyline::Slot>(), nullptr);
    engine::GameObject* sign = Template(kInfoBoardTemplatePath);
    ASSERT_NE(sign, nullptr);
    auto* board = sign->GetComponent<skyline::InfoBoard>();
    ASSERT_NE(board, nullptr);
    // The text is reached through the board's reference and then looked for under the sign, which
    // catches a reference that points into another template.
    ASSERT_TRUE(IsInside(board->_text->GetGameObject(), *sign));
    // South side: the number faces outwards, standing off the slot on -z.
    EXPECT_LT(board->_text->GetTransform()->Position().z, -0.5f);
    // Each theme's sign lights in its own colours, and carries a mark for the light besides.
    for (const Theme& theme : Themes()) {
        SCOPED_TRACE(theme.token);
        // Each theme has a template of its own, so the parts are fetched afresh here and not taken
        // from the sign checked above.
        engine::GameObject* themed = Template(InfoBoardTemplatePath(theme));
        ASSERT_NE(themed, nullptr);
        auto* lit = themed->GetComponent<skyline::InfoBoard>();
        // All four are dereferenced in the checks that follow, so one unset reference must end the
        // test at this point.
        ASSERT_TRUE(lit->_plate && lit->_mark && lit->_metMaterial && lit->_brokenMaterial);
        EXPECT_EQ(glm::vec3(lit->_metMaterial->GetColor(engine::Material::kColor)), theme.signMet);
        EXPECT_EQ(glm::vec3(lit->_brokenMaterial->GetColor(engine::Material::kColor)), theme.signBroken);
        EXPECT_TRUE(IsInside(lit->_plate->GetGameObject(), *themed));
        ASSERT_TRUE(lit->_badge && lit->_badgePlate);
        EXPECT_TRUE(IsInside(lit->_badge.Get(), *themed));
        // Every light shows the theme's colour exactly, over everything, with an ink that reads on it.
        for (const auto& material : {lit->_plate->GetMaterial(), lit->_metMaterial, lit->_brokenMaterial}) {
            // The three materials cover each state of a sign: the one the plate starts with, the
            // met one and the broken one. Overlay draws them over the blocks, and unlit keeps the
            // colour free of the scene's light.
            EXPECT_TRUE(material->Unlit() && material->Overlay()) << material->Name();
            // The ink is asked of the material and measured against that same material's colour.
            // Changing a theme's colour is therefore enough to fail here if the ink on it can no
            // longer be read.
            EXPECT_GE(
                skyline::content::ContrastRatio(glm::vec3(skyline::InkOf(material.get(), glm::vec4(0.0f))),
                                                glm::vec3(material->Color())),
                4.5f)
                << material->Name();
        }
        // The badge's mark is at least 40% as tall as the number.
        EXPECT_GE(lit->_mark->CharacterSize(), 0.4f * lit->_text->CharacterSize());
    }
    EXPECT_NE(Template(kKeyboardCursorPath), nullptr);
    // A block's numeral reads on its colour in every theme.
    for (const Theme& theme : Themes()) {
        // The materials are taken from the theme directly, so this covers every theme in the table
        // and not only those that shipped stages use.
        for (const auto& material : BlockMaterials(theme)) {
            EXPECT_GE(
                skyline::content::ContrastRatio(glm::vec3(skyline::InkOf(material.get(), glm::vec4(0.0f))),
                                                glm::vec3(material->Color())),
                4.5f)
                << material->Name();
        }
    }
}

TEST(ResourceWalk, EveryBoardSizeHasAFoundationAndAFieldOfViewThatWidensWithIt) {
    ContentWorld w;
    const auto settings = LayoutSettings();
    // There is one setting for each board size, and size n is found at index n - 1. The count is
    // checked first because the loop indexes without a bounds check.
    ASSERT_EQ(settings.size(), static_cast<size_t>(skyline::kTallestBlock));
    float previous = 0.0f;
    for (int n = 1; n <= skyline::kTallestBlock; ++n) {
        const skyline::LayoutSettingData& s = settings[static_cast<size_t>(n - 1)];
        EXPECT_EQ(s.Length, n);
        // The template is dereferenced below to measure it, so an unset foundation stops the test
        // and names the size.
        ASSERT_NE(s.FoundationTemplate.Get(), nullptr) << n;
        // The foundation reaches under every cell of the board.
        EXPECT_GE(content_testing::DrawnBounds(*s.FoundationTemplate.Get()).Size().x, static_cast<float>(n));
        // The comparison is strict, so two sizes with the same field of view fail. Starting from
        // 0, it also requires the first one to be positive.
        EXPECT_GT(s.CameraFieldView, previous);
        EXPECT_LT(s.CameraFieldView, 90.0f);
        previous = s.CameraFieldView;
    }
}

TEST(ResourceWalk, TheFourSoundsAreShortSoftClipsNamedAsTheGameAsks) {
    ContentWorld w;
    for (std::string_view name : {"Click", "Drag", "Hit", "Ribbon"}) {
        SCOPED_TRACE(std::string(name));
        // The clip is asked for by its resource path, as the game does it, which checks the
        // registration along with the sound.
        auto clip = engine::Resources::LoadShared<engine::AudioClip>(SoundPath(name));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        // The length is in seconds, so a clip lasts between 30 milliseconds and one second.
        EXPECT_GT(clip->Length(), 0.03);
        EXPECT_LT(clip->Length(), 1.0);
        int peak = 0;
        for (int16_t s : clip->Samples()) {
            // The sample is widened to int before its sign is dropped, because the lowest value,
            // -32768, has no positive counterpart in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        // Together with the next check this keeps the loudest sample between 6554 and 24574 of the
        // 32767 that 16 bits allow.
        EXPECT_GT(peak, 32767 / 5) << "audible";
        EXPECT_LT(peak, 32767 * 3 / 4) << "soft, with headroom";
        // A last sample other than zero would leave a sudden step down to silence, which is heard
        // as a click.
        EXPECT_EQ(clip->Samples().back(), 0) << "ends without a click";
    }
    // An unknown name gives no clip at all, rather than some default sound that would hide a
    // misspelt name.
    EXPECT_EQ(SynthesiseClip("Boing"), nullptr);
}

TEST(ResourceWalk, TheCityKitIsRegistered) {
    ContentWorld w;
    // The fixed pieces are listed by path, and the cars, trees and flyers are added by number,
    // from 0 up to one less than their count. Raising one of those counts is enough to have the
    // new template checked here.
    std::vector<std::string> paths = {kCranePath,    kFencePath,       kFountainPath,     kFlagsPath,
                                      kBalloonsPath, kBuildEffectPath, kCloudsEffectPath, kLightEffectPath};
    for (int k = 0; k < kCarKinds; ++k) {
        paths.push_back(CarTemplatePath(k));
    }
    for (int k = 0; k < kTreeKinds; ++k) {
        paths.push_back(TreeTemplatePath(k));
    }
    for (int k = 0; k < kFlyerKinds; ++k) {
        paths.push_back(FlyerTemplatePath(k));
    }
    for (const std::string& path : paths) {
        // A failed check does not end the loop, so one run names every path that has no template.
        EXPECT_NE(Template(path), nullptr) << path;
    }
}
