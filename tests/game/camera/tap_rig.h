// Tap detection set up in a world: a camera looking down at the origin over the -z side, the
// component under test and a recorder of the hits the scene's GameMgr reports.
#pragma once

#include "engine/backend/headless/headless_world.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "game/camera/object_click_mgr.h"
#include "game/flow/game_mgr.h"

#include <string>
#include <vector>

namespace camera_testing {

struct TapRig {
    engine::HeadlessWorld& world;
    engine::Camera* camera = MakeCamera();
    skyline::ObjectClickMgr* clicks = MakeClickMgr();
    std::vector<engine::RaycastHit> hits;

    explicit TapRig(engine::HeadlessWorld& world) : world(world) {
        skyline::GameMgr::Instance()->OnObjectClickEvent.Add(
            [this](const engine::RaycastHit& hit) { hits.push_back(hit); });
    }

    static engine::Camera* MakeCamera() {
        engine::GameObject* go = engine::CreateGameObject("Camera");
        go->GetTransform()->SetPosition({0, 9, -7});
        go->GetTransform()->LookAt(glm::vec3(0.0f));
        return go->AddComponent<engine::Camera>();
    }
    skyline::ObjectClickMgr* MakeClickMgr() {
        auto* mgr = engine::CreateGameObject("ObjectClickMgr")->AddComponent<skyline::ObjectClickMgr>();
        mgr->_camera = camera;
        return mgr;
    }
    static engine::GameObject* MakeBox(const std::string& name, glm::vec3 position) {
        engine::GameObject* go = engine::CreateGameObject(name);
        go->GetTransform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>();
        return go;
    }

    [[nodiscard]] glm::vec2 ScreenOf(glm::vec3 world) const {
        return glm::vec2(camera->WorldToScreenPoint(world));
    }
    [[nodiscard]] engine::GameObject* LastHitObject() const {
        return hits.empty() ? nullptr : hits.back().GetGameObject();
    }

    // A press and release the component does not see the press of.
    void UnseenPressThenRelease(glm::vec2 press, glm::vec2 release) {
        clicks->SetEnabled(false);
        world.PointerDown(press);
        world.Step();
        clicks->SetEnabled(true);
        world.PointerMove(release);
        world.PointerUp();
        world.Step();
    }
};

} // namespace camera_testing
