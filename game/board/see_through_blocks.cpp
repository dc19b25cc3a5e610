/*
 * Each frame finds the visibly selected cell, samples points on it, and turns see-through the
 * other pieces whose mesh box is crossed on the way from the camera to one of those points.
 * LateUpdate sets the flag on each piece, true or false, so nothing has to be remembered: when the
 * selection, the camera or the board changes, blocks that no longer hide the cell turn solid on
 * the next pass.
 */
#include "game/board/see_through_blocks.h"

#include "engine/input/screen.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/board/game_director.h"
#include "game/camera/object_click_mgr.h"

#include <array>
#include <optional>
#include <vector>

namespace skyline {
namespace {

struct CellIndex {
    int row;
    int column;
};

// The cell the player sees selected: a slot stays selected after a placement, but its fresh piece
// shows no marks, and blocks turning see-through round a cell that shows nothing would puzzle.
std::optional<CellIndex> SelectedCell(const SlotGrid& slots) {
    for (int row = 0; row < slots.Size(); ++row) {
        for (int column = 0; column < slots.Size(); ++column) {
            const Slot* slot = slots.At(row, column);
            const Building* piece = slot ? slot->Building.Get() : nullptr;
            const engine::GameObject* marks = piece ? piece->_arrowObj.Get() : nullptr;
            // Both tests are needed: the flag alone outlasts a placement, and the marks alone do
            // not say that the slot is selected. The first match row by row is the one used.
            if (marks && marks->ActiveSelf() && slot->Selected()) {
                return CellIndex{row, column};
            }
        }
    }
    return std::nullopt;
}

// Points of the selected cell the player should see: its tile's middle and corners, and the corners
// of its piece's top.
std::vector<glm::vec3> CellPoints(const Slot& slot) {
    constexpr float Corner = 0.38f;
    constexpr float Tile = 0.03f;
    const engine::Transform* at = slot.GetTransform();
    // Without a box collider the top stays at tile height, and the upper corners simply repeat the
    // lower ones.
    float top = Tile;
    if (const Building* piece = slot.Building.Get()) {
        if (const auto* box = piece->GetComponent<engine::BoxCollider>()) {
            // A box centred at y 0.5 with height 1 gives a top of 1.0. The value is in the piece's
            // space but is used below in the slot's, so it relies on the piece standing at the
            // slot's origin, unscaled.
            top = box->Center().y + box->Size().y * 0.5f;
        }
    }
    // Nine points in all: the middle, then a low and a high one at each of the four corners.
    std::vector<glm::vec3> points{at->TransformPoint({0, Tile, 0})};
    for (float x : {-Corner, Corner}) {
        for (float z : {-Corner, Corner}) {
            points.push_back(at->TransformPoint({x, Tile, z}));
            points.push_back(at->TransformPoint({x, top, z}));
        }
    }
    return points;
}

// Whether the block's drawn box stands on the way from the camera to any of the points.
bool Hides(const Building& block, const engine::Camera& camera, const std::vector<glm::vec3>& points) {
    // An inactive piece draws nothing, so it is treated as having no renderer and hides nothing.
    const engine::MeshRenderer* renderer =
        block.GetGameObject()->ActiveInHierarchy() ? block._ms.Get() : nullptr;
    if (!renderer || !renderer->GetMesh()) {
        return false;
    }
    const engine::Bounds bounds = renderer->GetMesh()->GetBounds();
    for (const glm::vec3& point : points) {
        const glm::vec3 screen = camera.WorldToScreenPoint(point);
        // A point at or behind the camera plane has no usable screen position, so it cannot be
        // blocked.
        if (screen.z <= 0.0f) {
            continue;
        }
        const engine::Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        const glm::vec3 direction = glm::normalize(ray.direction);
        // With a unit direction the dot product is the distance along the ray to the point. It
        // limits the cast: for a point 10 units away, a box that starts at 12 lies behind the cell
        // and does not count.
        const float distance = glm::dot(point - ray.origin, direction);
        // The mesh bounds are in the mesh's own space, so the ray is brought there; the box is
        // thus tested with the block's rotation and scale.
        const engine::LocalRay local = engine::LocalRayOf(*renderer->GetTransform(), ray.origin, direction);
        if (engine::RaycastBox(bounds.Center(), bounds.Size(), local, distance)) {
            return true;
        }
    }
    return false;
}

} // namespace

void SeeThroughBlocks::LateUpdate() {
    const GameDirector* director = _director.Get();
    if (!director) {
        return;
    }
    const SlotGrid& slots = director->Slots();
    const std::optional<CellIndex> selected = SelectedCell(slots);
    const glm::vec2 middle{static_cast<float>(engine::Screen::Width()) * 0.5f,
                           static_cast<float>(engine::Screen::Height()) * 0.5f};
    const engine::Camera* camera = ObjectClickMgr::ViewThrough(director->_camera.Get(), middle);
    const Slot* chosen = selected ? slots.At(selected->row, selected->column) : nullptr;
    // Worked out once per frame and shared by the tests of all blocks; empty when nothing is
    // selected.
    const std::vector<glm::vec3> points = chosen ? CellPoints(*chosen) : std::vector<glm::vec3>{};
    for (int row = 0; row < slots.Size(); ++row) {
        for (int column = 0; column < slots.Size(); ++column) {
            const Slot* slot = slots.At(row, column);
            Building* block = slot ? slot->Building.Get() : nullptr;
            if (!block) {
                continue;
            }
            // Without a camera or a selection this is false, which turns the block solid. The
            // order matters: Hides dereferences the camera and is the costly test, so it comes
            // last, and the selected cell's own piece is left out before it.
            block->SeeThrough(camera && chosen && slot != chosen && Hides(*block, *camera, points));
        }
    }
}

void SeeThroughBlocks::Fields(engine::FieldVisitor& visit) { visit("_director", _director); }

} // namespace skyline
