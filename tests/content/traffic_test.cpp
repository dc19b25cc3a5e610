// The cars of a finished city in the real play scene: they keep apart on their one lane and their
// centres stay in it, corners included; and each kind's length, the gap it keeps, is its model's.
#include "content/city_kit.h"
#include "content_world.h"
#include "engine/backend/headless/headless_world.h"
#include "engine/core/random.h"
#include "engine/services/player_prefs.h"
#include "game/flow/game_mgr.h"
#include "game/scenery/car_manager.h"
#include "game/scenery/path_following.h"
#include "support/play_session.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using skyline::CarManager;

// Two independent checks, one on moving cars and one on their templates. The first boots the game
// headless, fires the finished-city event under six random seeds and samples the car poses after
// each step, adding up pairs that are too close and keeping the farthest distance from the route.
// FromRoute measures that distance. The second compares the length stored on each car template
// with its drawn geometry. BoardSize has to match the board of FiveByFiveStage, because the lane
// is computed from it and not read from the game.
constexpr int FiveByFiveStage = 9; // of the shipped table
constexpr int BoardSize = 5;

// Distance in the ground plane from p to the closed polyline through the points.
float FromRoute(glm::vec2 p, const std::vector<glm::vec3>& route) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < route.size(); ++i) {
        const glm::vec2 a(route[i].x, route[i].z);
        const glm::vec2 b(route[(i + 1) % route.size()].x, route[(i + 1) % route.size()].z);
        // t is the foot of the perpendicular as a fraction of the segment, clamped to its ends:
        // for a (0,0), b (2,0) and p (3,1) it is 6/4, cut to 1, so the distance is taken to b.
        // Neighbouring points must differ, or this divides zero by zero.
        const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(p, a + (b - a) * t));
    }
    return nearest;
}

TEST(Traffic, CarsOfAFinishedFiveByFiveCityKeepApartAndStayInTheirLane) {
    engine::HeadlessWorld world{1080, 2340};
    testing_support::PlaySession session{world.GetRuntime(), world.Pointer(), [&world] { world.Step(); }};
    engine::PlayerPrefs::SetInt("PlayingStage", FiveByFiveStage);
    ASSERT_TRUE(session.BootToGame());
    const std::vector<glm::vec3> lane = skyline::content::WayPointPositions(BoardSize);
    // One lane is half the road, so a centre may stray a quarter of the road's width to either
    // side.
    const float laneHalfWidth = skyline::content::kRoadWidth / 4;

    long pairs = 0;
    long close = 0;
    float farthestOut = 0.0f;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before the load, so that numbers drawn while the scene is set up repeat from run
        // to run.
        engine::Random::InitState(seed);
        world.GetRuntime().Scenes().LoadSceneNow(skyline::GameMgr::GameScene);
        world.Step();
        // Fires the event directly, which spares the test from solving the board.
        skyline::GameMgr::Instance()->OnCreateCityComplete.Invoke();
        const CarManager* cars = engine::FindObjectOfType<CarManager>();
        ASSERT_NE(cars, nullptr);
        ASSERT_GE(cars->CarCount(), 2);
        for (int frame = 0; frame < 15 * 60; ++frame) {
            world.Step();
            const std::vector<CarManager::CarPose> poses = cars->CarPoses();
            for (std::size_t i = 0; i < poses.size(); ++i) {
                farthestOut = std::max(farthestOut, FromRoute(poses[i].position, lane));
                for (std::size_t j = 0; j < i; ++j) {
                    ++pairs;
                    // Two cars in line touch when their centres are half of each length apart:
                    // lengths 1.0 and 0.6 give 0.8.
                    const float meanLength = (poses[i].length + poses[j].length) / 2;
                    close += glm::distance(poses[i].position, poses[j].position) < meanLength ? 1 : 0;
                }
            }
        }
    }
    // Less than 2% of the samples may be too close. With no pairs at all 0 < 0 fails, so the test
    // cannot pass without having compared cars.
    EXPECT_LT(static_cast<double>(close), 0.02 * static_cast<double>(pairs))
        << close << " of " << pairs << " car pairs closer than their mean length";
    EXPECT_LT(farthestOut, laneHalfWidth) << "a car's centre left its lane";
}

TEST(Traffic, EachCarKeepsTheLengthItsModelIsDrawn) {
    content_testing::ContentWorld content;
    for (int kind = 0; kind < skyline::content::kCarKinds; ++kind) {
        SCOPED_TRACE(kind);
        const engine::GameObject* car = content_testing::Template(skyline::content::CarTemplatePath(kind));
        ASSERT_NE(car, nullptr);
        const engine::Bounds drawn = content_testing::DrawnBounds(*car);
        EXPECT_NEAR(car->GetComponent<skyline::PathFollowing>()->length, drawn.max.z - drawn.min.z, 0.02f);
    }
}

} // namespace
