// ViewChange: blends the main camera between perspective and orthographic projection over
// ProjectionChangeTime seconds instead of jumping, on request from its debug overlay button.
//
// The request is taken up in Update and the blend is stepped in LateUpdate, after every Update of
// the frame and before drawing, so the matrix assigned in a frame is the one that frame draws with.
// No matrix is kept between frames: both ends are computed from the camera anew on every step, and
// each step blends from the matrix the last step assigned towards the other mode.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/glm.hpp>

#include <string>

namespace skyline {

class ViewChange : public engine::Component {
public:
    static constexpr const char* MatrixLabel = "New Camera.main.projectionMatrix:\n";
    static constexpr const char* ChangeButton = "更改CameraProjection";

    // The component created last; reads as absent once its scene has gone.
    inline static engine::Ref<ViewChange> Instance;

    bool ChangeProjection = false;     // true asks for one change of projection mode
    float ProjectionChangeTime = 0.5f; // seconds of game time a blend lasts

    // Entry by entry from + (to - from) * t, t clamped to 0..1 (a t that is not a number counts as 0).
    [[nodiscard]] static glm::mat4 MatrixLerp(const glm::mat4& from, const glm::mat4& to, float t);
    // Four lines, one per row, entries separated by tabs.
    [[nodiscard]] static std::string MatrixText(const glm::mat4& matrix);

    [[nodiscard]] bool Changing() const { return _changing; }

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;

private:
    void BlendStep();

    bool _changing = false;
    float _currentT = 0.0f; // 0 at the start of a blend, 1 or more at its end
};

} // namespace skyline
