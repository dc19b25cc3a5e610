/*
 * Two flags drive the blend: ChangeProjection is the request, _changing the blend in progress.
 * Update turns the first into the second, and LateUpdate then calls BlendStep once a frame until
 * _currentT reaches 1. The camera's own orthographic flag keeps the starting mode until the last
 * step, which is how each step knows the direction without storing it.
 */
#include "game/camera/view_change.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/overlay/overlay.h"
#include "engine/render/camera.h"

#include <cmath>
#include <cstdio>

namespace skyline {

void ViewChange::Fields(engine::FieldVisitor& visit) {
    visit("Instance", Instance);
    visit("ChangeProjection", ChangeProjection);
    visit("_changing", _changing);
    visit("ProjectionChangeTime", ProjectionChangeTime);
    visit("_currentT", _currentT);
}

glm::mat4 ViewChange::MatrixLerp(const glm::mat4& from, const glm::mat4& to, float t) {
    // Every comparison with NaN is false, so the negated test sends it to 0 where t <= 0 would let
    // it through.
    if (!(t > 0.0f)) {
        t = 0.0f;
    } else if (t > 1.0f) {
        t = 1.0f;
    }
    glm::mat4 result(0.0f);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // glm indexes a matrix by column first, then row.
            result[column][row] = from[column][row] + (to[column][row] - from[column][row]) * t;
        }
    }
    return result;
}

std::string ViewChange::MatrixText(const glm::mat4& matrix) {
    std::string text;
    char entry[32];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            std::snprintf(entry, sizeof entry, "%.5f", static_cast<double>(matrix[column][row]));
            text += entry;
            text += column < 3 ? '\t' : '\n';
        }
    }
    return text;
}

void ViewChange::Awake() { Instance = this; }

void ViewChange::Update() {
    if (_changing) {
        ChangeProjection = false; // a request made while a blend runs is dropped
    } else if (ChangeProjection) {
        _changing = true;
        _currentT = 0.0f;
    }
}

void ViewChange::LateUpdate() {
    if (_changing) {
        BlendStep();
    }
}

void ViewChange::BlendStep() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::LogWarning("CAMERA: no main camera; the projection change is dropped");
        _changing = false;
        // The request that started this blend is still set on its first step; left so, it would
        // start another blend and warn again every frame.
        ChangeProjection = false;
        return;
    }
    const bool startedOrthographic = camera->Orthographic();
    // Read before the reset below, which drops the matrix the last step assigned.
    const glm::mat4 present = camera->ProjectionMatrix();
    camera->SetOrthographic(!startedOrthographic);
    camera->ResetProjectionMatrix();
    const glm::mat4 other = camera->ProjectionMatrix();
    const glm::mat4& orthographic = startedOrthographic ? present : other;
    const glm::mat4& perspective = startedOrthographic ? other : present;
    // Switching the mode was only a way to read the other projection; the starting mode goes back
    // so the next step blends in the same direction.
    camera->SetOrthographic(startedOrthographic);

    const bool firstStep = _currentT == 0.0f;
    // With 0.5 s for the blend, a first frame of 0.1 s gives 0.2: a weight of 0.04 towards
    // perspective or 0.45 towards orthographic. A ProjectionChangeTime of 0 gives infinity or NaN,
    // both of which fail the test below, so the change completes at once.
    _currentT += engine::Time::DeltaTime() / ProjectionChangeTime;
    if (_currentT < 1.0f) {
        // Towards perspective the weight grows slowly at first, towards orthographic fast at first.
        camera->SetProjectionMatrix(startedOrthographic
                                        ? MatrixLerp(orthographic, perspective, _currentT * _currentT)
                                        : MatrixLerp(perspective, orthographic, std::sqrt(_currentT)));
        return;
    }
    _changing = false;
    camera->SetOrthographic(!startedOrthographic);
    // Clears the last blended matrix, so the camera ends on the new mode's own projection.
    camera->ResetProjectionMatrix();
    if (firstStep) {
        // No Update has seen this blend running to clear the request, which would otherwise start
        // a change back on the next frame: one press gives one change.
        ChangeProjection = false;
    }
}

void ViewChange::OnGUI() {
    const engine::Camera* camera = engine::Camera::Main();
    const std::string matrix =
        camera ? MatrixText(camera->ProjectionMatrix()) : std::string("(no main camera)\n");
    engine::GUI::Label(MatrixLabel + matrix);
    if (engine::GUI::Button(ChangeButton)) {
        // Only asks: Update decides whether a blend starts or the press is dropped.
        ChangeProjection = true;
    }
}

} // namespace skyline
