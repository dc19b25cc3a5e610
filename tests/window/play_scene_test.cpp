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
#include "game/board/board_hint.h"
#include "game/board/game_director.h"
#include "game/board/info_board.h"
#include "game/board/place_building_wrapper.h"
#include "game/board/place_mgr.h"
#include "support/play_session.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <utility>

namespace {

using engine::window::WindowWorld;

// The aspect has to stay that of the 1080 x 2340 screen used in the headless test below: 270 x 585
// is exactly a quarter of it each way.
constexpr int kWidth = 270; // the phone's portrait at a quarter, to keep software rendering quick
constexpr int kHeight = 585;

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    [[nodiscard]] glm::ivec3 At(int x, int y) const { // bottom-left origin
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        // The image is stored top row first, so y is flipped: in a frame 585 high, y = 0 reads
        // stored row 584. The clamps above make a point just off the frame read the nearest edge
        // pixel.
        const size_t i = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + size_t(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
    // Whether some pixel within `radius` of the point passes the test.
    [[nodiscard]] bool AnyNear(glm::vec2 point, int radius,
                               const std::function<bool(glm::ivec3)>& test) const {
        // Searches a square, not a circle: radius 3 tests up to 49 pixels and stops at the first
        // match. The point's fractions are cut off before the offsets are added.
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

// Blue may run higher than red and green, so a bluish dark plate still counts. Dark and White
// cannot both hold for one pixel, which lets a sign be tested for plate and number separately.
bool Dark(glm::ivec3 p) { return p.r < 110 && p.g < 110 && p.b < 140; }
bool White(glm::ivec3 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool Close(glm::ivec3 p, glm::vec3 colour, int tolerance) {
    // Adding a half before the conversion truncates rounds to the nearest byte: 0.5 becomes 127.5
    // + 0.5 = 128.
    const glm::ivec3 c(colour * 255.0f + 0.5f);
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
           std::abs(p.b - c.b) <= tolerance;
}

class PlayScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::window::WindowSettings settings;
        const glm::ivec2 size = WindowSize();
        settings.window.width = size.x;
        settings.window.height = size.y;
        _world = WindowWorld::Open(settings);
        ASSERT_NE(_world, nullptr) << "no window (is SDL_VIDEODRIVER=offscreen set?)";
        _session = std::make_unique<testing_support::PlaySession>(
            _world->GetRuntime(), _world->InjectedPointer(), [this] { _world->Step(); });
        ASSERT_TRUE(_session->BootToGame());
        _director = engine::FindObjectOfType<skyline::GameDirector>();
        ASSERT_NE(_director, nullptr);
    }

    [[nodiscard]] virtual glm::ivec2 WindowSize() const { return {kWidth, kHeight}; }

    Frame Shoot() {
        // One step lets input and scene changes made since the last step reach the picture before
        // it is saved.
        _world->Step();
        // The process id keeps test processes running at the same time from overwriting each
        // other's screenshot.
        const auto path =
            std::filesystem::temp_directory_path() / ("skyline_play_" + std::to_string(getpid()) + ".png");
        Frame frame;
        if (!_world->SaveScreenshot(path)) {
            ADD_FAILURE() << "no screenshot";
            return frame;
        }
        int channels = 0;
        // Asking for 3 channels makes stb drop the file's alpha, which matches the three bytes per
        // pixel that At steps by. A 270 x 585 frame gives 473,850 bytes.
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
        const engine::Camera* camera =
            engine::Camera::TopmostAt({engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f});
        return glm::vec2(camera->WorldToScreenPoint(world));
    }

    // Every clue sign's face shows a dark plate and a white number where the view projects it.
    void ExpectSignsShown(const Frame& frame, const char* view) {
        const auto signs = engine::FindObjectsOfType<skyline::InfoBoard>();
        ASSERT_EQ(signs.size(), 2u) << "the first stage has two clues";
        for (skyline::InfoBoard* sign : signs) {
            // Aims at the sign's "Face" child rather than its root. The plate and the number both
            // have to turn up within 3 pixels of that point, so a blank plate fails as surely as a
            // missing sign.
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
                // Taking the smallest channel demands a pale colour: a saturated one such as (255,
                // 200, 40) fails on its blue. The comparison with the sky below catches a missing
                // tile where the background itself is pale enough to pass.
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
    // At 270 pixels wide this asks for more than 94.5 pixels between opposite corner cells. The
    // two checks below allow the middle cell to stray under 40.5 pixels sideways and under 87.75
    // vertically.
    EXPECT_GT(across, kWidth * 0.35f);
    const glm::vec2 middle = OnScreen(_director->Slots().At(1, 1)->GetTransform()->Position());
    EXPECT_LT(std::abs(middle.x - kWidth / 2.0f), kWidth * 0.15f);
    EXPECT_LT(std::abs(middle.y - kHeight / 2.0f), kHeight * 0.15f);

    // The same helpers serve both views because they project through the live camera. Had the
    // button done nothing, the checks would pass again, so they prove that picture and projection
    // agree, not that the view changed.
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
        // The lowest fifth of the screen, below 117 of its 585 pixels. Since y counts from the
        // bottom, small values are within reach.
        EXPECT_LT(at.y, kHeight * 0.2f) << "height " << h << " is out of the thumb's reach";
        // Holds the wrappers to screen order as well as list order. The start value of -1 lets the
        // first button pass at any x on the screen.
        EXPECT_GT(at.x, lastX) << "heights run left to right";
        lastX = at.x;
        // Height 0 has no block colour, and h - 1 would wrap to a huge index when cast to an
        // unsigned type.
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
        // Identity is by address: two renderers sharing both mesh and material add one entry,
        // while equal contents in separate objects count as two kinds.
        kinds.insert({renderer->GetMesh().get(), renderer->GetMaterial().get()});
    }
    return kinds;
}

// Needs no GL window, because it counts the entries of the draw list and never renders them.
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
    // An upper bound rather than an equality, because a renderer found in the scene need not end
    // up in the draw list.
    EXPECT_LE(batches, kinds) << "one batch per mesh and material drawn";

    // A second city's worth of every building: more copies, no more draws.
    const skyline::GameDirector* director = engine::FindObjectOfType<skyline::GameDirector>();
    ASSERT_NE(director, nullptr);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            engine::Transform* slot = director->Slots().At(row, col)->GetTransform();
            // Loops over a copy of the child list, since instantiating under the same slot adds
            // children while the loop runs. Without it the loop could meet its own copies or use
            // invalid iterators.
            for (engine::Transform* child : std::vector<engine::Transform*>(slot->Children())) {
                if (child->GetGameObject()->ActiveInHierarchy()) {
                    engine::Instantiate(*child->GetGameObject(), slot)
                        ->GetTransform()
                        ->SetLocalPosition({0, 0, 4});
                }
            }
        }
    }
    // The world is not stepped between the two lists, so the added copies are the only difference
    // and the batch counts can be compared exactly.
    engine::window::FrameDrawList doubled;
    engine::window::BuildSceneDrawList(doubled);
    std::size_t doubledCopies = 0;
    for (const auto& batch : doubled.batches) {
        doubledCopies += batch.models.size();
    }
    EXPECT_EQ(doubled.batches.size(), batches);
    // Asks for at least ten more models, which is more than one for each of the nine cells. It
    // proves the copies really reached the list, without which the equal batch count would mean
    // nothing.
    EXPECT_GT(doubledCopies, copies + 9);
}

// ---------------------------------------------------------------------------------------------
// The plan of a nearly full board, read back from its picture

// Relative luminance of a pixel, as the contrast rules weigh the channels (0..255, not linearised:
// enough to tell ink from the surface it lies on).
float Luma(glm::ivec3 p) { return 0.2126f * float(p.r) + 0.7152f * float(p.g) + 0.0722f * float(p.b); }

// A numeral as the picture shows it: which of a grid of points over its line's square stand out from
// the surface round them. Sampled in the numeral's own plane, in units of its line height, so a
// sign's number and a block's numeral of one digit give one pattern whatever their sizes.
constexpr int kGlyphGrid = 10;
using Glyph = std::array<float, kGlyphGrid * kGlyphGrid>;

struct Read {
    Glyph glyph{};
    float contrast = 1.0f; // of the ink against the surface, as the contrast rules measure it
    glm::ivec3 ink{0}, surface{0};
};

float Linear(float c) {
    c /= 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Contrast(glm::ivec3 a, glm::ivec3 b) {
    const auto lum = [](glm::ivec3 p) {
        return 0.2126f * Linear(float(p.r)) + 0.7152f * Linear(float(p.g)) + 0.0722f * Linear(float(p.b));
    };
    const float la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float Distance(const Glyph& a, const Glyph& b) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    }
    return sum;
}

std::string Text(const Read& read) {
    const auto rgb = [](glm::ivec3 p) {
        return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
    };
    return ": ink " + rgb(read.ink) + " on " + rgb(read.surface);
}

class PlanOfANearlyFullBoard : public PlayScene {
protected:
    // The phone's portrait at half size: a sign's strokes a few pixels wide, so their ink shows
    // whole and not only blurred.
    [[nodiscard]] glm::ivec2 WindowSize() const override { return {540, 1170}; }

    // Boots the stage and fills its board with the solution the hints lead to, all but one cell.
    void Fill(int stage, int emptyRow, int emptyCol) {
        engine::PlayerPrefs::SetInt(skyline::GameDataManager::PlayingStageKey, stage);
        engine::PlayerPrefs::SetInt(skyline::GameDataManager::UnLockedStageKey, stage);
        ASSERT_TRUE(_session->BootToGame());
        _director = engine::FindObjectOfType<skyline::GameDirector>();
        ASSERT_NE(_director, nullptr);
        const int n = _director->Slots().Size();
        const cfg::Stage* config = skyline::GameDataManager::Instance()->GetStageConfig(stage);
        std::vector<int> heights(static_cast<std::size_t>(n * n), 0);
        while (const auto hint = skyline::NextHint(*config, heights)) {
            heights[static_cast<std::size_t>(hint->row * n + hint->col)] = hint->height;
        }
        for (int row = 0; row < n; ++row) {
            for (int col = 0; col < n; ++col) {
                const int h = heights[static_cast<std::size_t>(row * n + col)];
                ASSERT_GT(h, 0) << "the hints solve stage " << stage;
                if (row == emptyRow && col == emptyCol) {
                    continue;
                }
                engine::RaycastHit hit;
                hit.collider = _director->Slots().At(row, col)->Building->GetComponent<engine::Collider>();
                _director->OnBuildingClick(hit);
                _director->OnPlaceClick(h);
            }
        }
        _director->DropChosenHeight();
        _session->ClickField("PointDragRotateObject", "_topViewBtn");
        _session->Steps(2);
    }

    // The numeral's pattern, sampled over the square of its line about its middle, and how strongly
    // its ink stands out from the surface: the square's median pixel against the one nearest the
    // numeral's colour, over every pixel of the square, so the middle of a stroke counts and not its
    // blurred edge.
    static Read ReadNumeral(const Frame& frame, const engine::TextMesh& text) {
        constexpr float Half = 0.35f; // of the line height: the digit's body
        const engine::Transform* at = text.GetTransform();
        const auto onScreen = [&](glm::vec2 unit) {
            const glm::vec2 local = unit * Half * text.CharacterSize();
            return OnScreen(at->TransformPoint({local.x, local.y, 0.0f}));
        };
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const glm::vec2 corner :
             {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
            lo = glm::min(lo, onScreen(corner));
            hi = glm::max(hi, onScreen(corner));
        }
        std::vector<glm::ivec3> square;
        for (int y = int(lo.y); y <= int(hi.y); ++y) {
            for (int x = int(lo.x); x <= int(hi.x); ++x) {
                square.push_back(frame.At(x, y));
            }
        }
        std::sort(square.begin(), square.end(), [](glm::ivec3 a, glm::ivec3 b) { return Luma(a) < Luma(b); });
        const glm::ivec3 surface = square[square.size() / 2];
        // The ink: the pixel nearest the colour the numeral is drawn in.
        const glm::ivec3 drawn(glm::vec3(text.Color()) * 255.0f + 0.5f);
        const glm::ivec3 ink =
            *std::min_element(square.begin(), square.end(), [&](glm::ivec3 a, glm::ivec3 b) {
                return glm::length(glm::vec3(a - drawn)) < glm::length(glm::vec3(b - drawn));
            });
        Read read;
        read.contrast = Contrast(ink, surface);
        read.ink = ink;
        read.surface = surface;
        for (int v = 0; v < kGlyphGrid; ++v) {
            for (int u = 0; u < kGlyphGrid; ++u) {
                const glm::vec2 p = onScreen(glm::vec2(u, v) / float(kGlyphGrid - 1) * 2.0f - 1.0f);
                read.glyph[std::size_t(v * kGlyphGrid + u)] =
                    std::abs(Luma(frame.At(int(p.x), int(p.y))) - Luma(surface)) > 50.0f ? 1.0f : 0.0f;
            }
        }
        return read;
    }
};

TEST_F(PlanOfANearlyFullBoard, SpacesEveryFullLineEvenlyAndEachNumeralAndSignReadsBackFromThePicture) {
    struct Case {
        int stage;
        const char* theme;
    };
    // The largest board of each theme in the shipped table.
    for (const Case& c : std::vector<Case>{{11, "Classic"}, {25, "Garden"}, {27, "Modern"}, {45, "Night"}}) {
        SCOPED_TRACE(std::string(c.theme) + ", stage " + std::to_string(c.stage));
        constexpr int EmptyRow = 1, EmptyCol = 2;
        Fill(c.stage, EmptyRow, EmptyCol);
        const int n = _director->Slots().Size();
        const Frame frame = Shoot();

        // Where the driver taps each cell: evenly spaced along every full line.
        engine::automation::ScreenPoints points;
        skyline::SetGameScreenPoints(points);
        const auto tapPoint = [&](int row, int col) {
            const engine::automation::TapTarget target = points.cell(row, col);
            EXPECT_TRUE(target.point) << target.error;
            return target.point.value_or(glm::vec2(0.0f));
        };
        for (int line = 0; line < n; ++line) {
            for (const bool alongRow : {true, false}) {
                if (line == (alongRow ? EmptyRow : EmptyCol)) {
                    continue;
                }
                std::vector<float> steps;
                for (int k = 1; k < n; ++k) {
                    const glm::vec2 a = alongRow ? tapPoint(line, k - 1) : tapPoint(k - 1, line);
                    const glm::vec2 b = alongRow ? tapPoint(line, k) : tapPoint(k, line);
                    steps.push_back(glm::distance(a, b));
                }
                const float mean = std::accumulate(steps.begin(), steps.end(), 0.0f) / float(steps.size());
                for (float step : steps) {
                    EXPECT_NEAR(step, mean, 0.03f * mean) << (alongRow ? "row " : "column ") << line;
                }
            }
        }

        // Each block's numeral reads as its own digit: nearer the pattern of the other blocks of its
        // height than of any other height, in ink that stands out from the block's lit top.
        std::map<int, std::vector<std::pair<const skyline::Building*, Read>>> byHeight;
        for (int row = 0; row < n; ++row) {
            for (int col = 0; col < n; ++col) {
                const skyline::Building* block = _director->Slots().At(row, col)->Building.Get();
                if (block->HeightLevel > 0) {
                    byHeight[block->HeightLevel].emplace_back(block, ReadNumeral(frame, *block->_numeral));
                }
            }
        }
        const auto mean = [&](int height, const skyline::Building* without) {
            Glyph sum{};
            int count = 0;
            for (const auto& [block, read] : byHeight[height]) {
                if (block != without) {
                    for (std::size_t i = 0; i < sum.size(); ++i) {
                        sum[i] += read.glyph[i];
                    }
                    ++count;
                }
            }
            for (float& value : sum) {
                value /= float(std::max(count, 1));
            }
            return sum;
        };
        // The digit a pattern reads as: the height whose blocks' mean pattern it is nearest.
        const auto readAs = [&](const Glyph& glyph, const skyline::Building* without) {
            int best = 0;
            float nearest = 1e9f, second = 1e9f;
            for (const auto& [height, reads] : byHeight) {
                const float d = Distance(glyph, mean(height, without));
                if (d < nearest) {
                    second = nearest;
                    nearest = d;
                    best = height;
                } else {
                    second = std::min(second, d);
                }
            }
            return nearest < second ? best : 0; // a tie reads as nothing
        };
        ASSERT_EQ(int(byHeight.size()), n);
        for (const auto& [height, reads] : byHeight) {
            for (const auto& [block, read] : reads) {
                EXPECT_EQ(readAs(read.glyph, block), height) << "a block of height " << height;
                EXPECT_GE(read.contrast, 4.5f) << "the numeral of a block of height " << height << Text(read);
            }
        }

        // Each sign shows its lit colour exactly, unlit, and its number reads as the block numerals'
        // digit of its clue.
        const skyline::content::Theme& theme = *skyline::content::FindTheme(c.theme);
        int met = 0;
        for (const skyline::GameDirector::ClueSign& sign : _director->Signs()) {
            const skyline::InfoBoard* board = sign.board.Get();
            SCOPED_TRACE("the sign " + std::to_string(sign.clue) + " of line " + std::to_string(sign.line));
            const engine::Transform* face = board->GetTransform()->Find("Face");
            const glm::vec3 colour = glm::vec3(board->_plate->GetMaterial()->Color());
            if (board->Lit() == puzzle::SignLight::Met) {
                EXPECT_EQ(colour, theme.signMet);
                ++met;
            }
            for (const glm::vec2 rim : {glm::vec2(-0.23f, 0.0f), glm::vec2(-0.16f, -0.16f)}) {
                const glm::vec2 p = OnScreen(face->TransformPoint({rim.x, rim.y, -0.02f}));
                EXPECT_TRUE(Close(frame.At(int(p.x), int(p.y)), colour, 6)) << "the plate's colour";
            }
            const Read read = ReadNumeral(frame, *board->_text);
            EXPECT_EQ(readAs(read.glyph, nullptr), sign.clue);
            EXPECT_GE(read.contrast, 4.5f) << Text(read);
        }
        EXPECT_GT(met, 0) << "a full line's sign lights";
    }
}

} // namespace
