#include "game/camera/board_framing.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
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
    const engine::Rect rect = GlidingRect(TargetRect());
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

engine::Rect BoardFraming::TargetRect() {
    const BoardArea* play = _area.Get();
    const BoardArea* city = _cityArea.Get();
    const BoardArea* area = play && !play->GetGameObject()->ActiveInHierarchy() && city ? city : play;
    if (area != _framing && _framing && _shown.width > 0.0f) {
        _glideFrom = _shown;
        _glided = 0.0f;
    }
    _framing = area;
    return area ? area->ScreenRect() : engine::Screen::SafeArea();
}

engine::Rect BoardFraming::GlidingRect(const engine::Rect& target) {
    if (_glided >= 0.0f && GlideSeconds > 0.0f) {
        _glided += engine::Time::DeltaTime();
        const float t = std::clamp(_glided / GlideSeconds, 0.0f, 1.0f);
        const float eased = t * t * (3.0f - 2.0f * t);
        _shown = {_glideFrom.x + (target.x - _glideFrom.x) * eased,
                  _glideFrom.y + (target.y - _glideFrom.y) * eased,
                  _glideFrom.width + (target.width - _glideFrom.width) * eased,
                  _glideFrom.height + (target.height - _glideFrom.height) * eased};
        _glided = t < 1.0f ? _glided : -1.0f;
        return _shown;
    }
    _shown = target;
    return _shown;
}

void BoardFraming::Fields(engine::FieldVisitor& visit) {
    visit("_area", _area);
    visit("_cityArea", _cityArea);
    visit("GlideSeconds", GlideSeconds);
    visit("FocusDistance", FocusDistance);
}

} // namespace skyline
