// BoardFraming: sits on a camera that shows the board and keeps the board inside the play screen's
// board area (BoardArea) in every screen shape. The camera's field of view (or orthographic size)
// is set for the design frame, a square that fills a portrait phone's screen across; each frame
// this scales it so that square spans the area's shorter side instead, and slides the camera in
// its own plane so the board's centre shows at the area's centre. Once the play area is hidden (the
// HUD goes when the city stands) the city area takes over, above the win sheet, and the view glides
// there. Runs in LateUpdate, after every Update has moved the UI, so the frame drawn and the taps of
// the next frame see the same view.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/camera/board_area.h"

#include <glm/glm.hpp>

namespace skyline {

class BoardFraming : public engine::Component {
public:
    // Width over height of the screen the design field of view was chosen for (540 x 1170).
    static constexpr float DesignAspect = 540.0f / 1170.0f;

    engine::Ref<BoardArea> _area;
    engine::Ref<BoardArea> _cityArea; // optional: framed while `_area` is not active
    float FocusDistance = 14.0f;      // from the camera to the board's centre, along its view
    float GlideSeconds = 0.6f;        // from one area to the other; a new screen shape is framed at once

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // The area framed now, in screen pixels; the safe area when there is none.
    [[nodiscard]] engine::Rect TargetRect();
    [[nodiscard]] engine::Rect GlidingRect(const engine::Rect& target);

    glm::vec3 _restPosition{0.0f};
    const BoardArea* _framing = nullptr; // the area framed last frame, compared only
    engine::Rect _shown{};               // the rectangle framed last frame
    engine::Rect _glideFrom{};
    float _glided = -1.0f; // seconds into the glide under way; below 0 none
    // What the scene set (the design frame) and what this component last set over it: a value that
    // differs from the one last set was set anew by the scene and becomes the design.
    float _designFieldOfView = 0.0f;
    float _designOrthographicSize = 0.0f;
    float _setFieldOfView = -1.0f;
    float _setOrthographicSize = -1.0f;
};

} // namespace skyline
