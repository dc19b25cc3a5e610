/*
 * Checks how a Path gathers its waypoints from a scene, what it answers when one is gone, and how
 * it draws itself. A SceneryWorld comes first in each test, because new objects need its loaded
 * scene. Waypoints are then created and collected into the Path, and the result is read through
 * its list, its positions or the lines of a headless overlay. The last test looks up the fields of
 * the scenery components by name.
 */
#include "game/scenery/path.h"

#include "scenery_world.h"

#include "engine/core/log.h"
#include "engine/overlay/headless_overlay.h"
#include "engine/render/camera.h"
#include "game/scenery/car_manager.h"
#include "game/scenery/path_following.h"
#include "game/scenery/tree_manager.h"

#include <gtest/gtest.h>

using namespace skyline;
using scenery_testing::SceneryWorld;

TEST(Path, CollectsTheTaggedWaypointsInTheOrderOfTheirNumbers) {
    SceneryWorld w;
    engine::GameObject* route = engine::CreateGameObject("Path");
    // Created out of order, so a route that merely kept the order of creation would fail. The
    // waypoints are not children of the route: collecting has to find them through the scene.
    for (const char* name : {"WayPoint_3", "WayPoint_1", "WayPoint_2"}) {
        engine::CreateGameObject(name)->SetTag(Path::WayPointTag);
    }
    engine::CreateGameObject("WayPoint_4"); // not tagged: not counted, so not in the route
    auto* path = route->AddComponent<Path>();
    path->CollectWayPoints(engine::Runtime::Current().Scenes().ActiveScene());
    ASSERT_EQ(path->Length(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(path->wayPoints[static_cast<std::size_t>(i)]->GetGameObject()->Name(),
                  "WayPoint_" + std::to_string(i + 1));
    }
}

TEST(Path, AMissingWaypointNameIsLeftOutWithOneWarning) {
    SceneryWorld w;
    engine::ScopedQuietLog quiet;
    engine::LogCapture log;
    engine::CreateGameObject("WayPoint_1")->SetTag(Path::WayPointTag);
    // The tag makes this object count as a second waypoint, but the route looks for number 2 by
    // the name WayPoint_2, which does not exist. The result is one waypoint and one warning.
    engine::CreateGameObject("Corner")->SetTag(Path::WayPointTag);
    auto* path = engine::CreateGameObject("Path")->AddComponent<Path>();
    path->CollectWayPoints(engine::Runtime::Current().Scenes().ActiveScene());
    EXPECT_EQ(path->Length(), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "WayPoint_2"), 1);
}

TEST(Path, AGoneWaypointReadsAsThePathsOwnPositionWithOneWarning) {
    SceneryWorld w;
    engine::ScopedQuietLog quiet;
    Path* path = SceneryWorld::MakeRoute(4);
    // Moves the path away from the origin, so its own position cannot be mistaken for a zero
    // vector.
    path->GetTransform()->SetPosition({5, 0, 0});
    engine::DestroyImmediate(path->wayPoints[2]->GetGameObject());
    engine::LogCapture log;
    EXPECT_EQ(path->GetPosition(2), glm::vec3(5, 0, 0));
    // Index 9 is past the end of the four waypoints and gets the same answer as the destroyed one.
    // The two lookups together may give only one warning.
    EXPECT_EQ(path->GetPosition(9), glm::vec3(5, 0, 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST(Path, DrawsItsRouteInTheOverlayOnlyWhenShown) {
    SceneryWorld w;
    engine::HeadlessOverlay overlay(w.world.GetRuntime());
    engine::GameObject* eye = engine::CreateGameObject("Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->GetTransform()->SetPosition({0, 200, 0});
    // The camera looks straight down, so a y axis as up would be parallel to the view. The z axis
    // is given as up instead.
    eye->GetTransform()->LookAt(glm::vec3(0.0f), {0, 0, 1});
    auto* camera = eye->AddComponent<engine::Camera>();
    Path* path = SceneryWorld::MakeRoute(5);
    path->pathColor = {0, 1, 0, 1};

    struct Case {
        bool showPath;
        bool loop;
        std::size_t lines;
    };
    // Five waypoints make five lines when the route closes, from the last back to the first, and
    // four when it stays open.
    for (const Case c : {Case{true, true, 5}, Case{true, false, 4}, Case{false, true, 0}}) {
        path->showPath = c.showPath;
        path->loop = c.loop;
        w.world.Step();
        // The exact count also shows that lines of the case before are gone. It must hold before
        // the lines are read by index.
        ASSERT_EQ(overlay.DrawnLines().size(), c.lines) << "showPath " << c.showPath << " loop " << c.loop;
        for (std::size_t i = 0; i < c.lines; ++i) {
            const auto& line = overlay.DrawnLines()[i];
            EXPECT_EQ(line.colour, path->pathColor);
            const glm::vec3 from = camera->WorldToScreenPoint(path->GetPosition(static_cast<int>(i)));
            const glm::vec3 to = camera->WorldToScreenPoint(path->GetPosition(static_cast<int>((i + 1) % 5)));
            EXPECT_NEAR(line.from.x, from.x, 1e-3f);
            EXPECT_NEAR(line.from.y, from.y, 1e-3f);
            EXPECT_NEAR(line.to.x, to.x, 1e-3f);
            EXPECT_NEAR(line.to.y, to.y, 1e-3f);
        }
    }
}

TEST(Scenery, EveryFieldCanBeFoundByItsName) {
    SceneryWorld w;
    engine::GameObject* go = engine::CreateGameObject("Scenery");
    struct Case {
        engine::Component* component;
        std::vector<const char*> names;
    };
    const std::vector<Case> cases{
        {go->AddComponent<Path>(), {"showPath", "pathColor", "loop", "Radius", "wayPoints"}},
        {go->AddComponent<PathFollowing>(),
         {"path", "speed", "mass", "isLooping", "curSpeed", "curPathIndex", "pathLength", "targetPosition",
          "curVelocity", "_inited"}},
        {go->AddComponent<CarManager>(), {"_carTemplates"}},
        {go->AddComponent<TreeManager>(), {"_treeTemplates", "_treeRoot", "_transforms"}},
    };
    // The names are compared as text, so renaming a field in one of these components without
    // changing the list fails here.
    for (const Case& c : cases) {
        for (const char* name : c.names) {
            EXPECT_TRUE(c.component->FindField(name).has_value()) << name;
        }
    }
}
