/*
 * Compares where the pointer went down with where it came up, and turns a close enough pair into a
 * raycast whose hit is broadcast through GameMgr. The press position is the only state carried
 * between frames.
 */
#include "game/camera/object_click_mgr.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/flow/game_mgr.h"

namespace skyline {

namespace {

constexpr float TapSlop = 1.0f; // pixels; a whole pixel of movement makes it a drag

glm::vec3 PointerPosition() { return {engine::Input::MousePosition(), 0.0f}; }

} // namespace

const engine::Camera* ObjectClickMgr::ViewThrough(const engine::Camera* camera, glm::vec2 screenPoint) {
    // A view shown over the board camera (the top view) is what the player taps on.
    const engine::Camera* shown = engine::Camera::TopmostAt(screenPoint);
    // Strictly greater depth is required, so when `camera` is itself the topmost view it is
    // returned unchanged. A null `camera` stays null, and Update then drops the tap.
    return camera && shown && shown->Depth() > camera->Depth() ? shown : camera;
}

void ObjectClickMgr::Update() {
    // Handled before the release, so a press and release within one frame still measure from the
    // new position.
    if (engine::Input::GetMouseButtonDown(0)) {
        _mouseDownPosition = PointerPosition();
    }
    if (!engine::Input::GetMouseButtonUp(0)) {
        return;
    }
    const glm::vec3 position = PointerPosition();
    if (glm::distance(position, _mouseDownPosition) < TapSlop) {
        const engine::Camera* camera = ViewThrough(_camera.Get(), glm::vec2(position));
        if (!camera) {
            engine::LogWarning("CAMERA: no camera to cast the tap through; the tap is dropped");
        } else if (const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(glm::vec2(position)))) {
            GameMgr::Instance()->OnObjectClickEvent.Invoke(*hit);
        }
    }
    _mouseDownPosition = glm::vec3(0.0f);
}

void ObjectClickMgr::Fields(engine::FieldVisitor& visit) {
    visit("_camera", _camera);
    visit("_mouseDownPosition", _mouseDownPosition);
}

} // namespace skyline
