// Camera: a view of the scene through its object's placement, looking along the object's +z with
// +y up, like every object that looks somewhere. Draw data for a renderer, and the conversions
// between world and screen that taps and UI placement need.
//
// Conventions a renderer follows:
//   view        WorldToCameraMatrix(): camera space has x right, y up and looks along -z (OpenGL);
//               the object's scale is ignored. It maps the camera's +x to the right of the screen,
//               so it mirrors (determinant -1): counter-clockwise faces seen from outside come out
//               clockwise on screen.
//   projection  ProjectionMatrix(): OpenGL clip space (depth -1..1, right-handed camera space).
//   screen      pixels from the bottom-left corner of the screen, y up; the viewport is a
//               normalised rect of the screen, from its bottom-left corner.
// Cameras draw in order of Depth(), lowest first; equal depths in creation order.
#pragma once

#include "engine/core/component.h"
#include "engine/input/screen.h"
#include "engine/physics/ray.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {

enum class CameraClearFlags {
    SolidColor, // colour and depth, the colour being the background colour
    Depth,      // depth only: draws over the cameras before it
    Nothing,
};

class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;
    // A copy (Instantiate) has the settings, not an assigned projection.
    Camera(const Camera& other);
    ~Camera() override;

    // The enabled camera on an active object tagged "MainCamera" (the first made, when there are
    // several); null when there is none.
    [[nodiscard]] static Camera* Main();
    // Every enabled camera on an active object, in draw order.
    [[nodiscard]] static std::vector<Camera*> AllCameras();
    // What the player sees at a screen point: the camera drawn last there (the one of highest depth
    // whose viewport holds the point), or null when none does.
    [[nodiscard]] static Camera* TopmostAt(glm::vec2 screenPoint);

    // Settings. A setter refuses a value that could not make a projection, with one warning line,
    // and keeps the old one.
    [[nodiscard]] float FieldOfView() const { return _settings.fieldOfView; }
    // Vertical, in degrees, above 0 and below 180.
    void SetFieldOfView(float degrees);
    [[nodiscard]] float NearClipPlane() const { return _settings.nearClip; }
    [[nodiscard]] float FarClipPlane() const { return _settings.farClip; }
    // Both above 0. A far plane not beyond the near one is drawn as lying just beyond it.
    void SetNearClipPlane(float distance);
    void SetFarClipPlane(float distance);
    [[nodiscard]] bool Orthographic() const { return _settings.orthographic; }
    void SetOrthographic(bool orthographic) { _settings.orthographic = orthographic; }
    // Half the view's height in world units, above 0.
    [[nodiscard]] float OrthographicSize() const { return _settings.orthographicSize; }
    void SetOrthographicSize(float size);
    [[nodiscard]] float Depth() const { return _settings.depth; }
    void SetDepth(float depth);
    [[nodiscard]] CameraClearFlags ClearFlags() const { return _settings.clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _settings.clearFlags = flags; }
    // Whether surfaces seen through this camera show the sun's shadows (a plan view may go without).
    [[nodiscard]] bool DrawsShadows() const { return _settings.shadows; }
    void SetDrawsShadows(bool shadows) { _settings.shadows = shadows; }
    [[nodiscard]] glm::vec4 BackgroundColor() const { return _settings.background; }
    void SetBackgroundColor(glm::vec4 colour) { _settings.background = colour; }
    // Normalised (0..1) rect of the screen; clipped to the screen, and refused when nothing is left.
    [[nodiscard]] const Rect& Viewport() const { return _settings.viewport; }
    void SetViewport(Rect normalised);

    // The viewport in screen pixels, and its width over its height.
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] float Aspect() const;

    // The projection in effect: the assigned one until it is reset, otherwise the one computed from
    // the settings for the present mode (perspective or orthographic) and the aspect.
    [[nodiscard]] glm::mat4 ProjectionMatrix() const;
    // Draws with exactly this matrix until ResetProjectionMatrix. One that cannot be inverted (or
    // holds a non-finite entry) is refused with one warning line.
    void SetProjectionMatrix(const glm::mat4& projection);
    void ResetProjectionMatrix() { _assignedProjection.reset(); }
    [[nodiscard]] bool HasAssignedProjection() const { return _assignedProjection.has_value(); }

    // World to camera space (see the conventions above).
    [[nodiscard]] glm::mat4 WorldToCameraMatrix() const;

    // The ray from the near plane through a screen point (pixels), into the scene.
    [[nodiscard]] Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // x, y: screen pixels; z: distance in front of the camera along its view (negative behind it).
    [[nodiscard]] glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // The inverse: the world point under screen x, y at distance z in front of the camera.
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;

    void Fields(FieldVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Settings {
        float fieldOfView = 60.0f;
        float nearClip = 0.3f;
        float farClip = 1000.0f;
        bool orthographic = false;
        float orthographicSize = 5.0f;
        float depth = 0.0f;
        CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
        bool shadows = true;
        glm::vec4 background{0.19f, 0.30f, 0.47f, 1.0f};
        Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    };

    [[nodiscard]] glm::mat4 ComputedProjection() const;
    void Unregister();

    Settings _settings;
    std::optional<glm::mat4> _assignedProjection;
    bool _registered = false;
};

} // namespace engine
