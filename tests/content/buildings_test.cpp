// The city's buildings: each stands on its cell and reads as its height, the heights stay in step
// across a theme's family, and copies draw the template's own meshes and materials.
#include "content_world.h"

#include "content/kit/buildings.h"
#include "content/register_resources.h"
#include "content/templates/board_pieces.h"
#include "content/themes/theme.h"
#include "engine/core/instantiate.h"
#include "engine/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include <set>

using namespace skyline::content;
using content_testing::ContentWorld;
using content_testing::DrawnBounds;

namespace {

std::vector<engine::GameObject*> BuildingsOf(const Theme& theme, int h) {
    return engine::Resources::LoadAll<engine::GameObject>(BuildingFolder(theme.token, h));
}

} // namespace

TEST(CityBuildings, StandOnTheirCellAndReadAsTheirHeight) {
    ContentWorld w;
    for (const Theme& theme : Themes()) {
        float tallestOfPrevious = 0.0f;
        for (int h = 1; h <= skyline::kTallestBlock; ++h) {
            float lowest = 1e9f, tallest = 0.0f;
            for (engine::GameObject* building : BuildingsOf(theme, h)) {
                SCOPED_TRACE(building->Name());
                const engine::Bounds box = DrawnBounds(*building);
                EXPECT_NEAR(box.min.y, 0.0f, 0.01f) << "stands on the cell";
                EXPECT_LE(box.Size().x, 0.9f);
                EXPECT_LE(box.Size().z, 0.9f);
                EXPECT_GE(std::min(box.Size().x, box.Size().z), 0.6f) << "fills its cell";
                EXPECT_GE(box.max.y, BlockHeight(h) - 0.2f);
                if (h < 5) {
                    EXPECT_LE(box.max.y, BlockHeight(h) + 0.3f);
                }
                lowest = std::min(lowest, box.max.y);
                tallest = std::max(tallest, box.max.y);
            }
            // Every building of a height stands above every building of the height below, the 5s'
            // landmarks too, so a 6 x 6 city reads its heights from the skyline.
            EXPECT_GT(lowest, tallestOfPrevious) << theme.token << " " << h;
            // The tallest of a 5 x 5 city and of a 6 x 6 one are the most striking: a landmark
            // rises clearly above the plain block.
            if (h >= 5) {
                EXPECT_GT(tallest, BlockHeight(h) + 0.4f) << theme.token << " " << h;
            }
            tallestOfPrevious = tallest;
        }
    }
}

TEST(CityBuildings, EachHeightHasThreeDifferentBuildings) {
    ContentWorld w;
    for (const Theme& theme : Themes()) {
        for (int h = 1; h <= skyline::kTallestBlock; ++h) {
            const auto buildings = BuildingsOf(theme, h);
            ASSERT_GE(buildings.size(), 3u);
            std::set<std::pair<int, int>> shapes; // vertex and renderer count: a cheap fingerprint
            for (size_t i = 0; i < buildings.size(); ++i) {
                EXPECT_EQ(buildings[i]->Name(), BuildingName(theme, h, static_cast<int>(i)));
                int vertices = 0;
                const auto renderers = buildings[i]->GetComponentsInChildren<engine::MeshRenderer>(true);
                for (const engine::MeshRenderer* r : renderers) {
                    vertices += r->GetMesh()->VertexCount();
                }
                shapes.insert({vertices, static_cast<int>(renderers.size())});
                // One renderer per material, so a city's draw calls follow its kinds of mesh.
                EXPECT_LE(renderers.size(), 12u) << buildings[i]->Name();
            }
            EXPECT_EQ(shapes.size(), buildings.size()) << theme.token << " " << h << ": two look alike";
        }
    }
}

TEST(CityBuildings, CopiesShareTheTemplatesMeshesAndMaterials) {
    ContentWorld w;
    const Theme& night = *FindTheme("Night");
    std::vector<const engine::GameObject*> templates = {BuildingsOf(night, 5)[1],
                                                        content_testing::Template(PieceTemplatePath(3))};
    for (const engine::GameObject* original : templates) {
        SCOPED_TRACE(original->Name());
        engine::GameObject* a = engine::Instantiate(*original);
        engine::GameObject* b = engine::Instantiate(*original);
        const auto from = original->GetComponentsInChildren<engine::MeshRenderer>(true);
        const auto ra = a->GetComponentsInChildren<engine::MeshRenderer>(true);
        const auto rb = b->GetComponentsInChildren<engine::MeshRenderer>(true);
        ASSERT_EQ(ra.size(), from.size());
        ASSERT_EQ(rb.size(), from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            EXPECT_EQ(ra[i]->GetMesh(), from[i]->GetMesh());
            EXPECT_EQ(rb[i]->GetMesh(), from[i]->GetMesh());
            EXPECT_EQ(ra[i]->GetMaterial(), from[i]->GetMaterial());
            EXPECT_EQ(rb[i]->GetMaterial(), from[i]->GetMaterial());
        }
    }
    // Materials are shared between buildings too: every lit window of the night city is one material.
    auto litOf = [&](const engine::GameObject* building) {
        for (const engine::MeshRenderer* r : building->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (r->GetMaterial()->Name() == "Night/glassLit") {
                return r->GetMaterial();
            }
        }
        return std::shared_ptr<engine::Material>();
    };
    const auto first = litOf(BuildingsOf(night, 2)[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(litOf(BuildingsOf(night, 4)[0]), first);
    EXPECT_TRUE(first->HasProperty(engine::Material::kEmissionColor)) << "night windows glow";
}
