#include "game/camera/board_framing.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

namespace skyline {

void BoardFraming::Awake() { _restPosition = GetTransform()->Position(); }

void BoardFraming::LateUpdate() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    const float screenHeight = float(engine::Screen::Height());
    if (!camera || screenHeight <= 0.0f) {
        return;
    }
    const BoardArea* area = _area.Get();
    const engine::Rect rect = area ? area->ScreenRect() : engine::Screen::SafeArea();
    const float span = std::min(rect.width, rect.height);
    if (!(span > 0.0f)) {
        return;
    }
    if (camera->FieldOfView() != _setFieldOfView) {
        _designFieldOfView = camera->FieldOfView();
    }
    if (camera->OrthographicSize() != _setOrthographicSize) {
        _designOrthographicSize = camera->OrthographicSize();
    }
    // The design frame is DesignAspect screen heights wide; it is to be span pixels of this screen.
    const float grow = DesignAspect * screenHeight / span;
    const float halfTan = std::tan(glm::radians(_designFieldOfView) / 2.0f) * grow;
    camera->SetFieldOfView(std::clamp(glm::degrees(2.0f * std::atan(halfTan)), 1.0f, 170.0f));
    camera->SetOrthographicSize(_designOrthographicSize * grow);
    _setFieldOfView = camera->FieldOfView();
    _setOrthographicSize = camera->OrthographicSize();

    // World units per pixel at the board's distance, then the slide that centres the board on the area.
    const float halfHeight = camera->Orthographic()
                                 ? camera->OrthographicSize()
                                 : FocusDistance * std::tan(glm::radians(_setFieldOfView) / 2.0f);
    const float unitsPerPixel = 2.0f * halfHeight / screenHeight;
    const glm::vec2 screenCentre{float(engine::Screen::Width()) / 2.0f, screenHeight / 2.0f};
    const glm::vec2 shift = (rect.Center() - screenCentre) * unitsPerPixel;
    const engine::Transform* t = GetTransform();
    GetTransform()->SetPosition(_restPosition - t->Right() * shift.x - t->Up() * shift.y);
}

void BoardFraming::Fields(engine::FieldVisitor& visit) {
    visit("_area", _area);
    visit("FocusDistance", FocusDistance);
}

} // namespace skyline
