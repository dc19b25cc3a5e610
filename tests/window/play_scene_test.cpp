// The real play scene drawn in the window backend, read back by pixels: the board, its clue signs
// and the height palette show where the camera and the screen layout put them, and the finished
// city's frame draws one batch per kind of mesh however many copies stand.
#include "content/themes/theme.h"
#include "engine/automation/tap_target.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/backend/window/scene_draw.h"
#include "engine/backend/window/window_world.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/player_prefs.h"
#include "game/board/game_director.h"
#include "game/board/info_board.h"
#include "game/board/place_building_wrapper.h"
#include "game/board/place_mgr.h"
#include "support/play_session.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>

namespace {

using engine::window::WindowWorld;

constexpr int kWidth = 270; // the phone's portrait at a quarter, to keep software rendering quick
constexpr int kHeight = 585;

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    [[nodiscard]] glm::ivec3 At(int x, int y) const { // bottom-left origin
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        const size_t i = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + size_t(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
    // Whether some pixel within `radius` of the point passes the test.
    [[nodiscard]] bool AnyNear(glm::vec2 point, int radius,
                               const std::function<bool(glm::ivec3)>& test) const {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (test(At(int(point.x) + dx, int(point.y) + dy))) {
                    return true;
                }
            }
        }
        return false;
    }
};

bool Dark(glm::ivec3 p) { return p.r < 110 && p.g < 110 && p.b < 140; }
bool White(glm::ivec3 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool Close(glm::ivec3 p, glm::vec3 colour, int tolerance) {
    const glm::ivec3 c(colour * 255.0f + 0.5f);
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
           std::abs(p.b - c.b) <= tolerance;
}

class PlayScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::window::WindowSettings settings;
        settings.window.width = kWidth;
        settings.window.height = kHeight;
        _world = WindowWorld::Open(settings);
        ASSERT_NE(_world, nullptr) << "no window (is SDL_VIDEODRIVER=offscreen set?)";
        _session = std::make_unique<testing_support::PlaySession>(
            _world->GetRuntime(), _world->InjectedPointer(), [this] { _world->Step(); });
        ASSERT_TRUE(_session->BootToGame());
        _director = engine::FindObjectOfType<skyline::GameDirector>();
        ASSERT_NE(_director, nullptr);
    }

    Frame Shoot() {
        _world->Step();
        const auto path =
            std::filesystem::temp_directory_path() / ("skyline_play_" + std::to_string(getpid()) + ".png");
        Frame frame;
        if (!_world->SaveScreenshot(path)) {
            ADD_FAILURE() << "no screenshot";
            return frame;
        }
        int channels = 0;
        unsigned char* data = stbi_load(path.string().c_str(), &frame.width, &frame.height, &channels, 3);
        if (data) {
            frame.rgb.assign(data, data + static_cast<size_t>(frame.width * frame.height * 3));
            stbi_image_free(data);
        }
        std::filesystem::remove(path);
        return frame;
    }

    // Where the player's view puts a world point: through the camera drawn last over the screen.
    static glm::vec2 OnScreen(glm::vec3 world) {
        const engine::Camera* camera = engine::Camera::TopmostAt({kWidth / 2.0f, kHeight / 2.0f});
        return glm::vec2(camera->WorldToScreenPoint(world));
    }

    // Every clue sign's face shows a dark plate and a white number where the view projects it.
    void ExpectSignsShown(const Frame& frame, const char* view) {
        const auto signs = engine::FindObjectsOfType<skyline::InfoBoard>();
        ASSERT_EQ(signs.size(), 2u) << "the first stage has two clues";
        for (skyline::InfoBoard* sign : signs) {
            const glm::vec2 at = OnScreen(sign->GetTransform()->Find("Face")->Position());
            EXPECT_TRUE(frame.AnyNear(at, 3, Dark)) << view << ": no plate at " << at.x << "," << at.y;
            EXPECT_TRUE(frame.AnyNear(at, 3, White)) << view << ": no number at " << at.x << "," << at.y;
        }
    }

    // Every empty cell shows its pale tile where the view projects its centre.
    void ExpectCellsShown(const Frame& frame, const char* view) {
        const glm::ivec3 sky(_director->_camera->BackgroundColor() * 255.0f);
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const glm::vec2 at = OnScreen(_director->Slots().At(row, col)->GetTransform()->Position());
                const glm::ivec3 p = frame.At(int(at.x), int(at.y));
                EXPECT_GT(std::min({p.r, p.g, p.b}), 150) << view << " cell " << row << "," << col;
                EXPECT_NE(p, sky) << view << " cell " << row << "," << col;
            }
        }
    }

    std::unique_ptr<WindowWorld> _world;
    std::unique_ptr<testing_support::PlaySession> _session;
    skyline::GameDirector* _director = nullptr;
};

TEST_F(PlayScene, BoardAndSignsShowWhereTheDefaultViewAndTheTopViewPutThem) {
    const Frame board = Shoot();
    ExpectCellsShown(board, "default view");
    ExpectSignsShown(board, "default view");
    // The board fills the middle: the outer cells lie well apart across the screen.
    const float across = glm::distance(OnScreen(_director->Slots().At(0, 0)->GetTransform()->Position()),
                                       OnScreen(_director->Slots().At(2, 2)->GetTransform()->Position()));
    EXPECT_GT(across, kWidth * 0.35f);
    const glm::vec2 middle = OnScreen(_director->Slots().At(1, 1)->GetTransform()->Position());
    EXPECT_LT(std::abs(middle.x - kWidth / 2.0f), kWidth * 0.15f);
    EXPECT_LT(std::abs(middle.y - kHeight / 2.0f), kHeight * 0.15f);

    _session->ClickField("PointDragRotateObject", "_topViewBtn");
    const Frame top = Shoot();
    ExpectCellsShown(top, "top view");
    ExpectSignsShown(top, "top view");
}

TEST_F(PlayScene, APlacedBlockShowsItsColourOnTopOfItsCell) {
    const skyline::content::Theme& classic = *skyline::content::FindTheme("Classic");
    engine::automation::ScreenPoints points;
    skyline::SetGameScreenPoints(points);
    _session->Tap(points.cell(1, 1), "the middle cell");
    _session->Tap(points.palette(3), "height 3");
    ASSERT_EQ(_director->Slots().Height(1, 1), 3);
    const Frame frame = Shoot();
    // Beside the numeral in the top's middle.
    const glm::vec3 top = _director->Slots().At(1, 1)->GetTransform()->TransformPoint(
        {0.3f, skyline::content::BlockHeight(3), 0.3f});
    const glm::ivec3 p = frame.At(int(OnScreen(top).x), int(OnScreen(top).y));
    // Lit from above, the top face keeps the block's warm hue: red over green over blue.
    const glm::ivec3 block(classic.blocks[2] * 255.0f);
    EXPECT_GT(p.r, p.g) << "top face " << p.r << "," << p.g << "," << p.b;
    EXPECT_GT(p.g, p.b) << "top face " << p.r << "," << p.g << "," << p.b;
    EXPECT_LT(std::abs((p.r - p.b) - (block.r - block.b)), 70) << "as saturated as the block's colour";
}

TEST_F(PlayScene, ThePaletteSitsInThumbReachAndEachButtonShowsItsHeightsColour) {
    const Frame frame = Shoot();
    const skyline::PlaceMgr* palette = engine::FindObjectOfType<skyline::PlaceMgr>();
    ASSERT_NE(palette, nullptr);
    const skyline::content::Theme& classic = *skyline::content::FindTheme("Classic");
    ASSERT_EQ(palette->Wrappers().size(), 4u);
    float lastX = -1.0f;
    for (const auto& wrapper : palette->Wrappers()) {
        const int h = wrapper->Level();
        const engine::automation::TapTarget target =
            engine::automation::WidgetCentre(*wrapper->_tipImg, "picture");
        ASSERT_TRUE(target.point) << target.error;
        const glm::vec2 at = *target.point;
        EXPECT_LT(at.y, kHeight * 0.2f) << "height " << h << " is out of the thumb's reach";
        EXPECT_GT(at.x, lastX) << "heights run left to right";
        lastX = at.x;
        if (h >= 1) {
            const glm::vec3 colour = classic.blocks[static_cast<size_t>(h - 1)];
            EXPECT_TRUE(frame.AnyNear(at, 8, [&](glm::ivec3 p) { return Close(p, colour, 24); }))
                << "height " << h << " does not show its block's colour";
        }
    }
}

// A mesh renderer's kind: the mesh and the material it draws with.
std::set<std::pair<const void*, const void*>> Kinds() {
    std::set<std::pair<const void*, const void*>> kinds;
    for (const engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>()) {
        kinds.insert({renderer->GetMesh().get(), renderer->GetMaterial().get()});
    }
    return kinds;
}

TEST(FinishedCityFrame, DrawsOneBatchPerKindOfMeshHoweverManyCopiesStand) {
    engine::HeadlessWorld world{1080, 2340};
    testing_support::PlaySession session{world.GetRuntime(), world.Pointer(), [&world] { world.Step(); }};
    ASSERT_TRUE(session.BootToGame());
    session.SolveFirstStage();
    ASSERT_TRUE(session.StepUntil([] { return !engine::PlayerPrefs::GetString("0").empty(); }, 10.0));
    session.Steps(60); // cars and flyers under way

    engine::window::FrameDrawList frame;
    engine::window::BuildSceneDrawList(frame);
    const std::size_t batches = frame.batches.size();
    const std::size_t kinds = Kinds().size();
    std::size_t copies = 0;
    for (const auto& batch : frame.batches) {
        copies += batch.models.size();
    }
    EXPECT_LE(batches, kinds) << "one batch per mesh and material drawn";

    // A second city's worth of every building: more copies, no more draws.
    const skyline::GameDirector* director = engine::FindObjectOfType<skyline::GameDirector>();
    ASSERT_NE(director, nullptr);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            engine::Transform* slot = director->Slots().At(row, col)->GetTransform();
            for (engine::Transform* child : std::vector<engine::Transform*>(slot->Children())) {
                if (child->GetGameObject()->ActiveInHierarchy()) {
                    engine::Instantiate(*child->GetGameObject(), slot)
                        ->GetTransform()
                        ->SetLocalPosition({0, 0, 4});
                }
            }
        }
    }
    engine::window::FrameDrawList doubled;
    engine::window::BuildSceneDrawList(doubled);
    std::size_t doubledCopies = 0;
    for (const auto& batch : doubled.batches) {
        doubledCopies += batch.models.size();
    }
    EXPECT_EQ(doubled.batches.size(), batches);
    EXPECT_GT(doubledCopies, copies + 9);
}

} // namespace
