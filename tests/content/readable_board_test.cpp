// The board as the player reads it, in the real play scene: the plan is a true plan framed in the
// part of the screen the HUD leaves, the signs stay on the screen and apart however the board is
// turned, a tap on what shows of a block's top goes to that block, blocks in front of a selected
// cell turn see-through, the hint names what the player sees, and the numerals follow their setting.
#include "content/templates/board_pieces.h"
#include "engine/automation/script_runner.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/button.h"
#include "game/board/block_numbers.h"
#include "game/board/board_hint.h"
#include "game/board/game_director.h"
#include "game/board/info_board.h"
#include "game/camera/board_framing.h"
#include "game/camera/object_click_mgr.h"
#include "game/camera/point_drag_rotate_object.h"

#include "support/play_session.h"
#include "support/script_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using skyline::GameDirector;
using Json = nlohmann::ordered_json;

// Stages of the shipped table: 3 x 3 Classic, 4 x 4 Classic, 5 x 5 Modern.
constexpr int kSmall = 0;
constexpr int kMiddle = 4;
constexpr int kLarge = 26;

// Both fields are in screen pixels, with y growing upwards. The circle is what a ball in the world
// covers in the view, so it can be held against the HUD's rectangles directly.
struct Circle {
    glm::vec2 centre;
    float radius;
};

// The real play scene on a headless screen of any shape, at a stage of the shipped table.
struct Game {
    // The world is declared before the session because the session is built from the world's
    // runtime and pointer. Members are built in the order of their declaration and destroyed in
    // reverse, so the world also outlives the session.
    engine::HeadlessWorld world;
    testing_support::PlaySession session;
    // These three are borrowed from the scene and stay null until Boot finds them. A second Boot
    // looks them up again, so a pointer copied from here before that call must not be used after
    // it.
    GameDirector* director = nullptr;
    skyline::BoardFraming* framing = nullptr;
    skyline::PointDragRotateObject* drag = nullptr;

    // The lambda holds this Game's address to step its world, so a Game has to stay where it was
    // built. A copy or a move would leave the session stepping the world of the old object.
    Game(int width, int height)
        : world(width, height), session(world.GetRuntime(), world.Pointer(), [this] { world.Step(); }) {}

    bool Boot(int stage) {
        // The stage goes into the preferences before the scene boots, and the same number is
        // stored as unlocked and as playing. Written after the boot, it would come too late for
        // the board that the boot lays out.
        engine::PlayerPrefs::SetInt(skyline::GameDataManager::PlayingStageKey, stage);
        engine::PlayerPrefs::SetInt(skyline::GameDataManager::UnLockedStageKey, stage);
        if (!session.BootToGame()) {
            return false;
        }
        director = engine::FindObjectOfType<GameDirector>();
        framing = engine::FindObjectOfType<skyline::BoardFraming>();
        drag = engine::FindObjectOfType<skyline::PointDragRotateObject>();
        world.Step();
        // The null checks come first, so Slots() is read only from a director that was found. A
        // board with no slots counts as a failed boot, which lets the tests index cells without
        // checking again.
        return director && framing && drag && director->Slots().Size() > 0;
    }

    [[nodiscard]] int Size() const { return director->Slots().Size(); }

    // The stage's solution, as the hints lead to it from an empty board.
    [[nodiscard]] std::vector<int> Solution() const {
        // The heights run row by row, with 0 for an empty cell. Each hint is written into this
        // copy and the next one is asked for from the result, until no hint comes. On a 3 x 3
        // board a hint for row 1, column 2, height 3 sets heights[1 * 3 + 2], which is index 5.
        // The real board is not touched, and the loop ends only because hints run out as cells
        // fill.
        const int n = Size();
        std::vector<int> heights(static_cast<std::size_t>(n * n), 0);
        const cfg::Stage* stage = skyline::GameDataManager::Instance()->GetStageConfig(
            skyline::GameDataManager::Instance()->StageIndex());
        while (const auto hint = skyline::NextHint(*stage, heights)) {
            heights[static_cast<std::size_t>(hint->row * n + hint->col)] = hint->height;
        }
        return heights;
    }

    // A cell selected as a tap selects it, then a height from the palette.
    void Put(int row, int col, int height) {
        // Only the collider of the hit is filled in and no ray is cast, so the click reaches this
        // cell even when taller blocks hide it in the current view.
        engine::RaycastHit hit;
        hit.collider = director->Slots().At(row, col)->Building->GetComponent<engine::Collider>();
        director->OnBuildingClick(hit);
        // The height goes to the selected cell, so the click on the building has to come first.
        director->OnPlaceClick(height);
    }
    void Select(int row, int col) {
        engine::RaycastHit hit;
        hit.collider = director->Slots().At(row, col)->Building->GetComponent<engine::Collider>();
        director->OnBuildingClick(hit);
        director->DropChosenHeight(); // a tap on a block picks its height up; the next tap only selects
    }
    // Every cell its solution's height but the one left out.
    void FillAllBut(int emptyRow, int emptyCol) {
        // The solution is worked out once, before the first block is placed. A cell is skipped
        // only when both its row and its column match, so passing -1 and -1 leaves nothing out and
        // completes the board.
        const std::vector<int> solution = Solution();
        for (int row = 0; row < Size(); ++row) {
            for (int col = 0; col < Size(); ++col) {
                if (row != emptyRow || col != emptyCol) {
                    Put(row, col, solution[static_cast<std::size_t>(row * Size() + col)]);
                }
            }
        }
        world.Step();
    }

    void Turn(float spin, float tilt) {
        // The two pivots are set directly, in degrees: the spin about y and the tilt about x. The
        // angles are absolute, so Turn(180, 0) after Turn(100, 0) leaves the board at 180 and not
        // at 280.
        drag->_rotate_h->SetLocalEulerAngles({0.0f, spin, 0.0f});
        drag->_rotate_v->SetLocalEulerAngles({tilt, 0.0f, 0.0f});
        world.Step();
    }
    void ShowPlan() {
        // The switch is a toggle. Called while the plan shows, it goes back to the view from
        // aside, so a test that wants the plan twice has to switch it off in between.
        drag->SwitchTopView();
        world.Step();
        world.Step();
    }

    // The view the player looks through: the plan while it shows.
    [[nodiscard]] const engine::Camera& View() const {
        // The camera is asked from the click manager, for the middle of the screen, so the tests
        // measure with the same camera that taps go through. The answer changes when the plan is
        // switched, so a reference taken before the switch no longer stands for what the player
        // sees.
        return *skyline::ObjectClickMgr::ViewThrough(
            director->_camera.Get(), {engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f});
    }
    [[nodiscard]] glm::vec2 OnScreen(glm::vec3 world) const {
        return glm::vec2(View().WorldToScreenPoint(world));
    }
    // A ball of the world as the view shows it.
    [[nodiscard]] Circle OnScreen(glm::vec3 centre, float radius) const {
        const glm::vec2 at = OnScreen(centre);
        // The edge point lies to the view's own right, so the whole radius shows as width and none
        // of it is lost in depth. A centre at pixel (200, 300) with its edge at (230, 300) gives a
        // radius of 30.
        return {at, glm::distance(at, OnScreen(centre + View().GetTransform()->Right() * radius))};
    }
    [[nodiscard]] glm::vec3 Cell(int row, int col, float height = 0.0f) const {
        // The height is measured in the slot's own space, from its floor, so the point follows the
        // board however it is turned.
        return director->Slots().At(row, col)->GetTransform()->TransformPoint({0, height, 0});
    }
    // Each sign's plate, and its badge's far reach, as they show.
    [[nodiscard]] std::vector<Circle> SignPlates() const {
        // The circles come in the order of Signs(), so an index in a failure message points to the
        // same sign in both lists.
        std::vector<Circle> plates;
        for (const GameDirector::ClueSign& sign : director->Signs()) {
            plates.push_back(OnScreen(sign.board->GetTransform()->Find("Face")->Position(),
                                      skyline::content::kSignRadius));
        }
        return plates;
    }
};

// Comparing the circle's outermost points with the four edges is exact for an upright rectangle.
// The slack forgives rounding of about a pixel: a circle at x 50 with radius 20 reaches to 30 and
// still passes against an area that starts at 30.5.
bool Inside(const Circle& circle, const engine::Rect& area, float slack = 1.0f) {
    return circle.centre.x - circle.radius >= area.x - slack &&
           circle.centre.y - circle.radius >= area.y - slack &&
           circle.centre.x + circle.radius <= area.x + area.width + slack &&
           circle.centre.y + circle.radius <= area.y + area.height + slack;
}

std::string Text(const Circle& c) {
    return "(" + std::to_string(c.centre.x) + ", " + std::to_string(c.centre.y) + " r " +
           std::to_string(c.radius) + ")";
}

} // namespace

TEST(ReadableBoard, ThePlanLooksStraightDownAndFillsTheAreaLeftBetweenTheHudsBandsAtEverySizeAndShape) {
    struct Case {
        int stage, width, height;
    };
    // The sizes are tried on one tall screen, and the largest board also on the one screen that is
    // wider than it is tall. There the short side of the area may be its height, which the fill
    // check below has to cope with.
    for (const Case& c : std::vector<Case>{{kSmall, 540, 1170},
                                           {kMiddle, 540, 1170},
                                           {kLarge, 540, 1170},
                                           {kLarge, 1280, 720},
                                           {kMiddle, 768, 1024}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " on " + std::to_string(c.width) + " x " +
                     std::to_string(c.height));
        Game game(c.width, c.height);
        ASSERT_TRUE(game.Boot(c.stage));
        game.ShowPlan();
        // The camera is fetched after the plan is shown, because before that View() gives the
        // camera from aside.
        const engine::Camera& plan = game.View();
        ASSERT_TRUE(plan.Orthographic());
        EXPECT_FALSE(plan.DrawsShadows());
        const glm::vec3 boardUp = game.director->_slotRoot->Up();
        // The dot product of two unit vectors is 1 when they point the same way. The tolerance of
        // 1e-5 lets the plan lean by about a quarter of a degree.
        EXPECT_NEAR(glm::dot(plan.GetTransform()->Forward(), -boardUp), 1.0f, 1e-5f) << "straight down";

        // A block's top is exactly its cell: a line's tops stand evenly spaced on one level.
        const int n = game.Size();
        // The distance in pixels between the first two cells is the yardstick for the whole line.
        // At 80 pixels, every later gap may differ by 0.8.
        const float pitch = glm::distance(game.OnScreen(game.Cell(0, 0)), game.OnScreen(game.Cell(0, 1)));
        for (int col = 0; col < n; ++col) {
            const glm::vec2 floor = game.OnScreen(game.Cell(0, col));
            // BlockHeight(n) is the top of the tallest block for this board. With any perspective
            // or tilt this point would drift away from the floor point under it, and most of all
            // at the ends of the line.
            const glm::vec2 top = game.OnScreen(game.Cell(0, col, skyline::content::BlockHeight(n)));
            EXPECT_LT(glm::distance(floor, top), 0.5f) << "no lean";
            if (col > 0) {
                EXPECT_NEAR(glm::distance(game.OnScreen(game.Cell(0, col - 1)), floor), pitch, 0.01f * pitch);
            }
        }

        // The board and its signs fill the area's short side but for the margin, and stay inside it.
        const engine::Rect area = game.framing->BoardArea();
        // PlanReach is a length in the world, so it is projected through the plan before it is
        // compared with the area, which is in pixels.
        const float reach = game.framing->PlanReach();
        const Circle board = game.OnScreen(game.director->_slotRoot->Position(), reach);
        EXPECT_NEAR(board.centre.x, area.Center().x, 1.0f);
        EXPECT_NEAR(board.centre.y, area.Center().y, 1.0f);
        // This bound and the Inside check below hold the size from both sides. In an area of 500 x
        // 700 the diameter must be over 450, and Inside lets it reach 502 with its pixel of slack
        // at each end.
        EXPECT_GT(2.0f * board.radius, 0.9f * std::min(area.width, area.height));
        EXPECT_TRUE(Inside(board, area)) << Text(board);
        for (const Circle& sign : game.SignPlates()) {
            EXPECT_TRUE(Inside(sign, area)) << Text(sign);
        }
        // ... and the area leaves every button of the HUD clear.
        for (const engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
            // Corner 0 serves as the low corner and corner 2 as the high one. Two rectangles are
            // apart when one ends before the other begins on either axis, and touching edges count
            // as apart: a button that ends at x 20 is clear of an area that starts at 20.
            const auto corners =
                button->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
            const bool apart = corners[2].x <= area.x || corners[0].x >= area.x + area.width ||
                               corners[2].y <= area.y || corners[0].y >= area.y + area.height;
            EXPECT_TRUE(apart) << button->GetGameObject()->Name() << " reaches into the board's area";
        }
    }
}

TEST(ReadableBoard, ThePlanKeepsTheSideNearestTheViewerAtTheBottom) {
    Game game(540, 1170);
    ASSERT_TRUE(game.Boot(kSmall));
    struct Case {
        float spin;
        glm::vec3 down; // the board's side at the bottom of the plan
    };
    // The spins of 100 and 185 degrees lie near a quarter turn but not on it, so the nearest side
    // has to be found: 100 is closer to 90 than to 180, which puts the +x side at the bottom.
    for (const Case& c : std::vector<Case>{{0.0f, {0, 0, -1}}, {100.0f, {1, 0, 0}}, {185.0f, {0, 0, 1}}}) {
        game.Turn(c.spin, 0.0f);
        game.ShowPlan();
        const glm::vec3 centre = game.director->_slotRoot->Position();
        // Subtracting the projected centre leaves only the direction on the screen, whatever place
        // the board has there.
        const glm::vec2 down = game.OnScreen(centre + game.director->_slotRoot->TransformDirection(c.down)) -
                               game.OnScreen(centre);
        // The side counts as being at the bottom while it points down more than sideways, which is
        // within 45 degrees of straight down. An offset of (10, -12) passes, as -12 is below
        // -9.99; an offset of (12, -10) fails, as -10 is not below -11.99.
        EXPECT_LT(down.y, -std::abs(down.x) + 0.01f) << "spun " << c.spin;
        // This switches back to the view from aside. Left out, the next ShowPlan would leave the
        // plan instead of entering it.
        game.drag->SwitchTopView();
    }
}

TEST(ReadableBoard, FromAsideEverySignStaysInTheAreaAtEveryTurnAndNoTwoCrowdEachOther) {
    for (int stage : {kSmall, kLarge}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        Game game(540, 1170);
        ASSERT_TRUE(game.Boot(stage));
        // The area is read once, before any turn, so the checks hold every view to the same
        // rectangle.
        const engine::Rect area = game.framing->BoardArea();
        for (float tilt : {0.0f, -30.0f, 35.0f}) {
            // Steps of 15 degrees give 24 spins, and with three tilts 72 views for each stage.
            for (float spin = 0.0f; spin < 360.0f; spin += 15.0f) {
                game.Turn(spin, tilt);
                // Two radii are in play: the plates with kSignRadius are for the overlap check,
                // while kSignReach below is for staying inside the area.
                const std::vector<Circle> plates = game.SignPlates();
                for (const GameDirector::ClueSign& sign : game.director->Signs()) {
                    const Circle reach = game.OnScreen(sign.board->GetTransform()->Find("Face")->Position(),
                                                       skyline::content::kSignReach);
                    EXPECT_TRUE(Inside(reach, area))
                        << "spin " << spin << " tilt " << tilt << " " << Text(reach);
                }
                // Signs are only kept from overlapping in the untilted view. Tilted views are held
                // to the area alone.
                if (tilt != 0.0f) {
                    continue;
                }
                // Starting b after a takes each pair once and never compares a sign with itself.
                // Plates that just touch still pass.
                for (std::size_t a = 0; a < plates.size(); ++a) {
                    for (std::size_t b = a + 1; b < plates.size(); ++b) {
                        EXPECT_GE(glm::distance(plates[a].centre, plates[b].centre),
                                  plates[a].radius + plates[b].radius)
                            << "spin " << spin << ": signs " << a << " and " << b << " overlap";
                    }
                }
            }
        }
    }
}

TEST(ReadableBoard, ATapOnWhatShowsOfABlocksTopFaceGoesToThatBlockFromEverySide) {
    Game game(540, 1170);
    ASSERT_TRUE(game.Boot(kLarge));
    // With the middle cell of the 5 x 5 board left empty the puzzle is not solved, so the board
    // stays in play while the 24 blocks around it are tapped.
    game.FillAllBut(2, 2);
    const int n = game.Size();
    int tried = 0;
    for (float spin = 0.0f; spin < 360.0f; spin += 45.0f) {
        game.Turn(spin, 0.0f);
        const engine::Camera& view = game.View();
        for (int row = 0; row < n; ++row) {
            for (int col = 0; col < n; ++col) {
                const skyline::Building* block = game.director->Slots().At(row, col)->Building.Get();
                if (block->HeightLevel == 0) {
                    continue;
                }
                const float top = skyline::content::BlockHeight(block->HeightLevel);
                // Nine points are tried on each top: its middle, and points near its edges and
                // corners. They are given in the block's own space, so they turn with the board.
                for (float x : {-0.36f, 0.0f, 0.36f}) {
                    for (float z : {-0.36f, 0.0f, 0.36f}) {
                        const glm::vec3 point = block->GetTransform()->TransformPoint({x, top, z});
                        // The point is projected to the screen and turned back into a ray, which
                        // is the way a real tap travels. Aiming straight at the point would leave
                        // the camera's projection out of the test.
                        const engine::Ray ray =
                            view.ScreenPointToRay(glm::vec2(view.WorldToScreenPoint(point)));
                        const glm::vec3 direction = glm::normalize(ray.direction);
                        // How far along the ray the point lies. With the direction normalised,
                        // this is a length in world units that can limit the search for blockers.
                        const float distance = glm::dot(point - ray.origin, direction);
                        // Shown when no other block's drawn box stands on the way.
                        bool shown = true;
                        for (int r = 0; r < n && shown; ++r) {
                            for (int c = 0; c < n && shown; ++c) {
                                const skyline::Building* other =
                                    game.director->Slots().At(r, c)->Building.Get();
                                if (other == block || other->HeightLevel == 0) {
                                    continue;
                                }
                                // The bounds belong to the mesh's own space, so the ray is taken
                                // into that space and not the box into the world. The limit stops
                                // 0.01 short of the point, so that a box behind it, or one just
                                // touching it, does not count as a blocker. The first blocker ends
                                // both loops.
                                const engine::MeshRenderer* drawn = other->_ms.Get();
                                const engine::Bounds box = drawn->GetMesh()->GetBounds();
                                shown = !engine::RaycastBox(
                                    box.Center(), box.Size(),
                                    engine::LocalRayOf(*drawn->GetTransform(), ray.origin, direction),
                                    distance - 0.01f);
                            }
                        }
                        if (!shown) {
                            continue;
                        }
                        ++tried;
                        // The physics ray meets colliders, while the search above used the drawn
                        // boxes. A collider wider or taller than its block would catch taps meant
                        // for a neighbour and fail here.
                        const auto hit = engine::Physics::Raycast(ray);
                        ASSERT_TRUE(hit.has_value());
                        EXPECT_EQ(hit->GetGameObject(), block->GetGameObject())
                            << "spin " << spin << ": a tap on the top of [" << row << ", " << col << "] at ("
                            << x << ", " << z << ") went to '" << hit->GetGameObject()->Name() << "' of "
                            << hit->GetTransform()->Parent()->Name();
                    }
                }
            }
        }
    }
    // Eight spins with 24 blocks and nine points make 1728 candidates, and more than 768 must have
    // been tried. Without this count the test would pass even if every point were taken for
    // hidden.
    EXPECT_GT(tried, 8 * 24 * 4) << "most of the tops show";
}

TEST(ReadableBoard, BlocksInFrontOfTheSelectedCellTurnSeeThroughAndLetTapsThroughTheirSides) {
    Game game(540, 1170);
    ASSERT_TRUE(game.Boot(kLarge));
    game.FillAllBut(4, 4); // the far corner of the default view: North-East
    // The fill ends with a placement at (4, 3), so the empty corner has to be selected on its own.
    game.Select(4, 4);
    game.world.Step();
    const int n = game.Size();
    // The cells are remembered because the later parts of the test check that these same blocks
    // turn solid again.
    std::vector<std::pair<int, int>> seeThrough;
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            if (game.director->Slots().At(row, col)->Building->IsSeeThrough()) {
                seeThrough.emplace_back(row, col);
            }
        }
    }
    ASSERT_FALSE(seeThrough.empty()) << "the tall blocks in front of the far corner hide it";
    EXPECT_LT(seeThrough.size(), 10u) << "only those in front";
    for (auto [row, col] : seeThrough) {
        // On the 5 x 5 board a sum of 4 is the diagonal across the middle, and larger sums lie
        // towards the selected corner. Cell (3, 3) gives 6 and passes, while (1, 1) gives 2 and
        // would fail.
        EXPECT_GE(row + col, 4) << "[" << row << ", " << col << "] stands beside the view, not in front";
    }
    // The selected cell's tile shows through them: a tap on it goes through a see-through block's
    // side to the cell, and only a see-through block's top still takes it.
    const engine::Camera& view = game.View();
    const engine::GameObject* selected = game.director->Slots().At(4, 4)->Building->GetGameObject();
    int reached = 0;
    for (float x : {-0.3f, 0.0f, 0.3f}) {
        for (float z : {-0.3f, 0.0f, 0.3f}) {
            // Nine points on the selected cell's tile, lifted 0.03 above the slot's origin.
            const glm::vec3 point =
                game.director->Slots().At(4, 4)->GetTransform()->TransformPoint({x, 0.03f, z});
            const auto hit =
                engine::Physics::Raycast(view.ScreenPointToRay(glm::vec2(view.WorldToScreenPoint(point))));
            ASSERT_TRUE(hit.has_value());
            if (hit->GetGameObject() == selected) {
                ++reached;
                continue;
            }
            // A hit on anything but the selected cell must be on a block. The null check has to
            // stop the test here, since the next line asks the block for its state.
            const auto* block = hit->GetGameObject()->GetComponent<skyline::Building>();
            ASSERT_NE(block, nullptr) << hit->GetGameObject()->Name();
            EXPECT_TRUE(block->IsSeeThrough()) << "a solid block hides the selected cell";
            // The normal must point along the board's up direction to within about 8 degrees,
            // which a top face does and a side does not.
            EXPECT_GT(glm::dot(hit->normal, game.director->_slotRoot->Up()), 0.99f)
                << "a see-through side took a tap";
        }
    }
    EXPECT_GT(reached, 0);

    // Another selection, near the viewer, leaves no block in its way: all solid again.
    game.Select(0, 0);
    game.world.Step();
    for (auto [row, col] : seeThrough) {
        EXPECT_FALSE(game.director->Slots().At(row, col)->Building->IsSeeThrough());
    }

    // A placement keeps its slot selected but shows no marks on the fresh block: nothing turns
    // see-through round a cell that does not look selected.
    game.Put(4, 4, game.Solution()[static_cast<std::size_t>(n * n - 1)] % n + 1); // a wrong one: no win
    // Index n * n - 1 is 24, the cell (4, 4), and taking the height % n + 1 moves to the next
    // height and wraps at the top: 3 becomes 4 and 5 becomes 1. The block placed is thus a real
    // height but differs from the solution's.
    game.world.Step();
    // The slot must still be selected for the loop below to mean anything: with no selection the
    // blocks would be solid for a different reason.
    ASSERT_TRUE(game.director->Slots().At(4, 4)->Selected());
    for (auto [row, col] : seeThrough) {
        EXPECT_FALSE(game.director->Slots().At(row, col)->Building->IsSeeThrough());
    }
}

TEST(ReadableBoard, TheHintNamesItsSignWhereThePlayerSeesItAndRidesOnTheCellsTop) {
    Game game(540, 1170);
    ASSERT_TRUE(game.Boot(kLarge));
    ASSERT_TRUE(game.director->ShowHint());
    // The hint is copied, because a later ShowHint replaces the current one and the test still
    // compares with the first.
    const skyline::BoardHint hint = *game.director->CurrentHint();
    // The words can only name a side of the screen when the hint reads a sign, so the rest of the
    // test depends on this.
    ASSERT_NE(hint.step.clue, 0) << "the first hint of a stage reads a sign";
    const std::string seen = game.director->HintWords();
    EXPECT_NE(seen.find("this cell"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("Row"), std::string::npos) << seen;
    // Columns count from 0 in the hint and would count from 1 in words, so for column 2 the text
    // looked for is "column 3".
    EXPECT_EQ(seen.find("column " + std::to_string(hint.col + 1)), std::string::npos) << seen;

    // Turned halfway round, the sign stands on the other side of the screen and is named so.
    const auto side = [](const std::string& words) {
        // The first of the four places found in the words is returned, or an empty string when
        // none is there.
        for (const char* place : {"on the left", "on the right", "at the back", "at the front"}) {
            if (words.find(place) != std::string::npos) {
                return std::string(place);
            }
        }
        return std::string();
    };
    // An empty side has to stop the test here, because at() on the map below throws for a key it
    // does not hold.
    ASSERT_FALSE(side(seen).empty()) << seen;
    game.Turn(180.0f, 0.0f);
    const std::string turned = game.director->HintWords();
    const std::map<std::string, std::string> opposite{{"on the left", "on the right"},
                                                      {"on the right", "on the left"},
                                                      {"at the back", "at the front"},
                                                      {"at the front", "at the back"}};
    EXPECT_EQ(side(turned), opposite.at(side(seen))) << seen << "\n" << turned;

    // The marker stands on the hinted cell's top and its badge faces the camera.
    const engine::GameObject* marker = game.director->_hintMarker.Get();
    ASSERT_TRUE(marker->ActiveInHierarchy());
    // As a child of the slot, the marker turns with the board, and its local height is measured
    // from the cell's floor.
    EXPECT_EQ(marker->GetTransform()->Parent(),
              game.director->Slots().At(hint.row, hint.col)->GetTransform());
    const engine::Transform* badge = marker->GetTransform()->Find("Height");
    EXPECT_NEAR(glm::dot(badge->Forward(), game.View().GetTransform()->Forward()), 1.0f, 1e-4f);
    game.Put(hint.row, hint.col, hint.height % game.Size() + 1); // a wrong block there
    // Asked again, the hint must come back to the same cell, now to put the wrong block right. If
    // the hint was for height 2, a 3 was placed, and the marker has to rise to BlockHeight(3).
    ASSERT_TRUE(game.director->ShowHint());
    EXPECT_EQ(game.director->CurrentHint()->row, hint.row);
    EXPECT_NEAR(marker->GetTransform()->LocalPosition().y,
                skyline::content::BlockHeight(hint.height % game.Size() + 1), 1e-4f)
        << "on the wrong block's top";
}

TEST(ReadableBoard, NumbersShowInThePlanAlwaysAndFromAsideWhileTheirSettingIsOnAndTheDriverSaysTheView) {
    Game game(540, 1170);
    ASSERT_TRUE(game.Boot(kSmall));
    game.Put(1, 1, 3);
    engine::automation::ScriptRunner runner;
    skyline::InstallGameAutomation(runner);
    // Each call runs a fresh script line and returns its state by value, so every check sees the
    // game as it is at that moment and nothing refers into the finished output.
    const auto state = [&] {
        return testing_support::RunScriptLines(runner, game.world, R"({"do":"state"})").at(0)["state"];
    };
    // The numeral belongs to the block that was just placed, so it is looked up after Put.
    const engine::GameObject* numeral = game.director->Slots().At(1, 1)->Building->_numeral->GetGameObject();
    EXPECT_EQ(engine::PlayerPrefs::HasKey(skyline::BlockNumbers::Key), false) << "on until switched off";
    game.world.Step();
    EXPECT_TRUE(numeral->ActiveInHierarchy());
    EXPECT_EQ(state()["view"], "board");

    skyline::BlockNumbers::SetOn(false);
    game.world.Step();
    EXPECT_FALSE(numeral->ActiveInHierarchy());
    // The fallback is 1, so a key that was not written would read as on and fail the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(skyline::BlockNumbers::Key, 1), 0);
    EXPECT_EQ(state()["prefs"]["blockNumbers"], 0);

    // The script has two lines, and each gives one result: index 0 is the click and index 1 the
    // state after it. The setting is still off here, so a visible numeral comes from the plan
    // alone.
    const auto lines =
        testing_support::RunScriptLines(runner, game.world,
                                        R"({"do":"click","field":"PointDragRotateObject._topViewBtn"}
{"do":"state"})");
    EXPECT_EQ(lines.at(1)["state"]["view"], "top");
    EXPECT_TRUE(numeral->ActiveInHierarchy()) << "the plan reads by its numerals";
}

TEST(ReadableBoard, OnceTheCityStandsItsSignsStandAmongTheBuildingsAndTheNextBoardsReadOverItsBlocksAgain) {
    Game game(540, 1170);
    ASSERT_TRUE(game.Boot(kSmall));
    game.FillAllBut(-1, -1);
    // No cell was left out, so the solution is complete and the city starts to build. That takes
    // many frames, so the world is stepped until the director reports it done or the limit is
    // reached.
    ASSERT_TRUE(game.session.StepUntil([&] { return game.director->IsCityBuilt(); }, 10.0));
    // Counts what is drawn over the blocks in the signs, both meshes and texts. Inactive children
    // are included, so a hidden part that still has its overlay on is found as well.
    const auto overlays = [&] {
        int count = 0;
        for (const GameDirector::ClueSign& sign : game.director->Signs()) {
            const engine::GameObject* board = sign.board->GetGameObject();
            for (const engine::MeshRenderer* renderer :
                 board->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                count += renderer->GetMaterial()->Overlay() ? 1 : 0;
            }
            for (const engine::TextMesh* text : board->GetComponentsInChildren<engine::TextMesh>(true)) {
                count += text->Overlay() ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_EQ(overlays(), 0);

    // The signs' materials are shared: the next stage's signs are drawn over its blocks as before.
    ASSERT_TRUE(game.Boot(kSmall + 1));
    // The lambda reaches the signs through game.director, which the second Boot has set anew, so
    // this counts the new board's signs and not those of the finished city.
    EXPECT_GT(overlays(), 0);
}
