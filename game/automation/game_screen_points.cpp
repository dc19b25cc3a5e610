#include "game/automation/game_screen_points.h"

#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "game/automation/game_state_keys.h"
#include "game/board/game_director.h"
#include "game/board/place_mgr.h"
#include "game/ui/window_manager.h"

#include <algorithm>
#include <string>

namespace skyline {
namespace {

using engine::automation::TapTarget;

std::string CellText(int row, int col) {
    return "cell [" + std::to_string(row) + ", " + std::to_string(col) + "]";
}

std::string SceneText() { return "'" + engine::Runtime::Current().Scenes().ActiveScene().Name() + "'"; }

// The middle of the piece's box when it has one, so the ray meets the piece itself rather than
// grazing its foot; its origin otherwise.
glm::vec3 PieceCentre(const Building& piece) {
    const engine::Transform* transform = piece.GetTransform();
    if (const auto* box = piece.GetComponent<engine::BoxCollider>()) {
        return transform->TransformPoint(box->Center());
    }
    return transform->Position();
}

TapTarget CellPoint(int row, int col) {
    const GameDirector* director = engine::FindObjectOfType<GameDirector>();
    if (!director || director->Slots().Size() == 0) {
        return TapTarget::Refused("no board in the scene " + SceneText());
    }
    const int size = director->Slots().Size();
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
    const engine::Camera* camera = director->_camera.Get();
    if (!camera) {
        return TapTarget::Refused("the director has no board camera to see " + CellText(row, col) +
                                  " through");
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(PieceCentre(*piece));
    if (screen.z <= 0.0f) {
        return TapTarget::Refused("the piece in " + CellText(row, col) + " is behind the board camera");
    }
    return engine::automation::OnScreen(glm::vec2(screen), "the piece in " + CellText(row, col));
}

TapTarget PalettePoint(int height) {
    const PlaceMgr* palette = engine::FindObjectOfType<PlaceMgr>();
    if (!palette) {
        return TapTarget::Refused("no palette in the scene " + SceneText());
    }
    std::vector<int> offered;
    for (const auto& entry : palette->Wrappers()) {
        const PlaceBuildingWrapper* wrapper = entry.Get();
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
        offered.push_back(wrapper->Level());
    }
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
    if (!manager->IsWindowOpen(name)) {
        std::string open;
        for (const std::string& window : OpenWindowNames(*manager)) {
            open += (open.empty() ? "" : ", ") + window;
        }
        return TapTarget::Refused(
            "window '" + name + "' is not open (open: " + (open.empty() ? std::string("none") : open) + ")");
    }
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
