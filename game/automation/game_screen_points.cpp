/*
 * Turns what a script names by meaning (a board cell, a palette height, a window) into a screen
 * point to tap, or into a refusal whose text says what stood in the way. Each finder looks its
 * objects up in the current scene when it is called, checks them from the outside in, and stops at
 * the first thing absent. Palette and window taps go to the centre of a button, while a cell needs
 * ray casts, since taller blocks can hide its piece. InstallGameAutomation plugs the three finders
 * and the state keys into a script runner.
 */
#include "game/automation/game_screen_points.h"

#include "engine/core/runtime.h"
#include "engine/input/screen.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "game/automation/game_state_keys.h"
#include "game/board/game_director.h"
#include "game/board/place_mgr.h"
#include "game/camera/object_click_mgr.h"
#include "game/ui/window_manager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace skyline {
namespace {

using engine::automation::TapTarget;

std::string CellText(int row, int col) {
    return "cell [" + std::to_string(row) + ", " + std::to_string(col) + "]";
}

std::string SceneText() { return "'" + engine::Runtime::Current().Scenes().ActiveScene().Name() + "'"; }

// Points of the piece a tap may aim at, most telling first: the middle of its top face, then a grid
// over the top face and over each side, so a piece that shows only a strip past a taller block in
// front is still found, then the middle of its box. Without a box, its origin.
std::vector<glm::vec3> AimPoints(const Building& piece) {
    const engine::Transform* transform = piece.GetTransform();
    const auto* box = piece.GetComponent<engine::BoxCollider>();
    if (!box) {
        // The list is therefore never empty: a piece without a box still gets one try.
        return {transform->Position()};
    }
    const glm::vec3 c = box->Center();
    // Half the size, so the factors passed to `at` run from -1 to 1 across the box. With centre y
    // 0.5 and height 1, the top aim lies at 0.5 + 0.5 * 0.98 = 0.99 in the piece's own space,
    // before TransformPoint takes it to the world.
    const glm::vec3 h = box->Size() * 0.5f;
    // Just inside the faces, so a ray that reaches the point has met the piece's own box.
    constexpr float Face = 0.98f;
    constexpr std::array<float, 5> Across{-0.8f, -0.4f, 0.0f, 0.4f, 0.8f};
    const auto at = [&](float x, float y, float z) {
        return transform->TransformPoint({c.x + h.x * x, c.y + h.y * y, c.z + h.z * z});
    };
    std::vector<glm::vec3> points{at(0.0f, Face, 0.0f)};
    for (float x : Across) {
        for (float z : Across) {
            points.push_back(at(x, Face, z));
        }
    }
    for (float side : {-Face, Face}) {
        for (float along : Across) {
            // Each step adds one point on an x face and one on a z face. The whole list is 1 + 25
            // + 60 + 1 = 87 points, and the caller stops at the first that works.
            for (float up : {-0.5f, 0.0f, 0.5f}) {
                points.push_back(at(side, up, along));
                points.push_back(at(along, up, side));
            }
        }
    }
    points.push_back(at(0.0f, 0.0f, 0.0f));
    return points;
}

bool IsPartOf(const engine::GameObject* hit, const Building& piece) {
    // The collider that was hit may sit on a child of the piece, so the walk goes up through the
    // parents. A null hit gives false.
    for (const engine::Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->Parent()) {
        if (t == piece.GetTransform()) {
            return true;
        }
    }
    return false;
}

TapTarget CellPoint(int row, int col) {
    const GameDirector* director = engine::FindObjectOfType<GameDirector>();
    // An empty grid counts as no board. This also keeps the range in the next refusal sensible, as
    // size - 1 is then at least 0.
    if (!director || director->Slots().Size() == 0) {
        return TapTarget::Refused("no board in the scene " + SceneText());
    }
    const int size = director->Slots().Size();
    // Only the upper bounds are tested here, so row and col must come in non-negative. On a board
    // of size 4, row 4 is refused with the range 0 to 3.
    if (row >= size || col >= size) {
        return TapTarget::Refused(CellText(row, col) + " is outside the " + std::to_string(size) + " x " +
                                  std::to_string(size) + " board (rows and columns 0 to " +
                                  std::to_string(size - 1) + ")");
    }
    const Slot* slot = director->Slots().At(row, col);
    const Building* piece = slot ? slot->Building.Get() : nullptr;
    if (!piece) {
        return TapTarget::Refused(CellText(row, col) + " holds no piece");
    }
    // A finished city hides the blocks under its buildings: nothing of the cell can be tapped.
    if (!piece->GetGameObject()->ActiveInHierarchy()) {
        return TapTarget::Refused("the piece in " + CellText(row, col) + " is not shown" +
                                  (director->IsCityBuilt() ? " (the city stands there)" : ""));
    }
    const engine::Camera* board = director->_camera.Get();
    const glm::vec2 centre{static_cast<float>(engine::Screen::Width()) * 0.5f,
                           static_cast<float>(engine::Screen::Height()) * 0.5f};
    // The camera is picked through the middle of the screen, before any aim point has been
    // projected. The same camera then projects the points and casts the rays, so both agree on
    // what is seen.
    const engine::Camera* camera = ObjectClickMgr::ViewThrough(board, centre);
    if (!camera) {
        return TapTarget::Refused("the director has no board camera to see " + CellText(row, col) +
                                  " through");
    }
    // A taller block in front may hide part of the piece: aim where a ray from the camera meets the
    // piece itself, as a player taps what they see.
    bool inFront = false;
    std::string hiddenBy; // what the first ray that missed the piece met instead
    for (const glm::vec3& aim : AimPoints(*piece)) {
        const glm::vec3 screen = camera->WorldToScreenPoint(aim);
        // A point with no positive depth lies behind the camera and its screen position means
        // nothing. Other points of the same piece may still be in front, so the search goes on.
        if (screen.z <= 0.0f) {
            continue;
        }
        inFront = true;
        const std::optional<engine::RaycastHit> hit =
            engine::Physics::Raycast(camera->ScreenPointToRay(glm::vec2(screen)));
        // The point counts only if the first thing its ray meets belongs to the piece. What
        // OnScreen answers for that point is final; later points are not tried.
        if (hit && IsPartOf(hit->GetGameObject(), *piece)) {
            return engine::automation::OnScreen(glm::vec2(screen), "the piece in " + CellText(row, col));
        }
        if (hit && hiddenBy.empty()) {
            hiddenBy = " by '" + engine::automation::HierarchyPath(*hit->GetGameObject()) + "'";
        }
    }
    // Tested before the hidden case: if no point was in front, no ray was cast and nothing can be
    // named as the blocker.
    if (!inFront) {
        return TapTarget::Refused("the piece in " + CellText(row, col) + " is behind the board camera");
    }
    return TapTarget::Refused("the piece in " + CellText(row, col) + " is hidden from the board camera" +
                              hiddenBy);
}

TapTarget PalettePoint(int height) {
    const PlaceMgr* palette = engine::FindObjectOfType<PlaceMgr>();
    if (!palette) {
        return TapTarget::Refused("no palette in the scene " + SceneText());
    }
    std::vector<int> offered;
    for (const auto& entry : palette->Wrappers()) {
        const PlaceBuildingWrapper* wrapper = entry.Get();
        // A reference whose wrapper has been destroyed reads as null and offers no height.
        if (!wrapper) {
            continue;
        }
        if (wrapper->Level() == height) {
            const engine::Button* button = wrapper->_button.Get();
            if (!button) {
                return TapTarget::Refused("the palette button of height " + std::to_string(height) +
                                          " has no Button");
            }
            return engine::automation::WidgetCentre(*button,
                                                    "the palette button of height " + std::to_string(height));
        }
        // Reached only by heights that do not match, so after the loop the list holds each live
        // height on offer, ready for the refusal.
        offered.push_back(wrapper->Level());
    }
    // Must come before minmax_element, whose results cannot be dereferenced for an empty range.
    // Offered heights 3, 1, 2 are reported as "1 to 3".
    if (offered.empty()) {
        return TapTarget::Refused("the palette has no buttons");
    }
    const auto [least, most] = std::minmax_element(offered.begin(), offered.end());
    return TapTarget::Refused("height " + std::to_string(height) + " is not on the palette (it offers " +
                              std::to_string(*least) + " to " + std::to_string(*most) + ")");
}

TapTarget WindowClosePoint(const std::string& name) {
    const WindowManager* manager = engine::FindObjectOfType<WindowManager>();
    if (!manager) {
        return TapTarget::Refused("no window manager in the scene " + SceneText());
    }
    // The refusal lists the windows that are open, joined by commas, so a misspelt name in a
    // script is easy to spot.
    if (!manager->IsWindowOpen(name)) {
        std::string open;
        for (const std::string& window : OpenWindowNames(*manager)) {
            open += (open.empty() ? "" : ", ") + window;
        }
        return TapTarget::Refused(
            "window '" + name + "' is not open (open: " + (open.empty() ? std::string("none") : open) + ")");
    }
    // FindWindow's result is used without a test because IsWindowOpen has already accepted the
    // name.
    const engine::Button* close = manager->FindWindow(name)->_closeBtn.Get();
    if (!close) {
        return TapTarget::Refused("window '" + name + "' has no close button");
    }
    return engine::automation::WidgetCentre(*close, "the close button of window '" + name + "'");
}

} // namespace

void SetGameScreenPoints(engine::automation::ScreenPoints& points) {
    points.cell = CellPoint;
    points.palette = PalettePoint;
    points.windowClose = WindowClosePoint;
}

void InstallGameAutomation(engine::automation::ScriptRunner& runner) {
    SetGameScreenPoints(runner.Points());
    AddGameStateKeys(runner.State());
}

} // namespace skyline
