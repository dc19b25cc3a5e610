/*
 * Keeps a process-wide list of enabled cameras and turns each camera's settings and transform into
 * the matrices that map between world and screen. Enabling and disabling maintain the list, and
 * the static lookups read it to choose a camera by tag, draw order or screen point. Setters filter
 * out unusable values before they are stored, so the projection code can compute without checking
 * them again. Matrices are worked out afresh on each call, so a moved object or a resized screen
 * needs no notification. The picking and placement conversions all go through the same projection
 * and view matrices, including an assigned projection.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace engine {
namespace {

// Enabled cameras on active objects. Few enough that a plain list beats anything cleverer; a camera
// joins in OnEnable and leaves in OnDisable (or its destructor, whichever comes first).
std::vector<Camera*>& EnabledCameras() {
    // Holds plain pointers without owning them, so a camera must take itself out before it dies.
    static std::vector<Camera*> cameras;
    return cameras;
}

// Where a far plane at or before the near one is put, so the projection stays invertible.
constexpr float kMinimumDepthRange = 0.01f;

bool Finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (!std::isfinite(m[c][r])) {
                return false;
            }
        }
    }
    return true;
}

void Refused(const char* setting, float value, float kept) {
    LogWarning(std::string("RENDER: camera ") + setting + " " + std::to_string(value) +
               " refused; it stays " + std::to_string(kept));
}

} // namespace

// The copy starts with _registered false, whatever the source has; a copied true would make its
// own OnEnable skip joining the list.
Camera::Camera(const Camera& other) : Component(other), _settings(other._settings) {}

Camera::~Camera() { Unregister(); }

void Camera::OnEnable() {
    if (!_registered) {
        EnabledCameras().push_back(this);
        _registered = true;
    }
}

void Camera::OnDisable() { Unregister(); }

void Camera::Unregister() {
    // The flag makes a second call harmless, as when OnDisable is followed by the destructor.
    if (_registered) {
        std::erase(EnabledCameras(), this);
        _registered = false;
    }
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : EnabledCameras()) {
        // The list is in order of enabling, so a camera switched off and on moves to the back.
        // Comparing instance IDs keeps the choice stable: of tagged cameras 7 and 3, 3 wins
        // wherever it stands.
        if (camera->GetGameObject()->CompareTag(kMainCameraTag) &&
            (!main || camera->GetInstanceID() < main->GetInstanceID())) {
            main = camera;
        }
    }
    return main;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras = EnabledCameras();
    // Sorts a copy, leaving the shared list alone. std::sort does not keep equal elements in
    // order, so the ID settles equal depths.
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->Depth() != b->Depth()) {
            return a->Depth() < b->Depth();
        }
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return cameras;
}

Camera* Camera::TopmostAt(glm::vec2 screenPoint) {
    const std::vector<Camera*> cameras = AllCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        if ((*it)->PixelRect().Contains(screenPoint)) {
            return *it;
        }
    }
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Refused("field of view", degrees, _settings.fieldOfView);
        return;
    }
    _settings.fieldOfView = degrees;
}

void Camera::SetNearClipPlane(float distance) {
    if (!(distance > 0.0f && std::isfinite(distance))) {
        Refused("near clip plane", distance, _settings.nearClip);
        return;
    }
    _settings.nearClip = distance;
}

void Camera::SetFarClipPlane(float distance) {
    // Not compared with the near plane, so the two can be set in either order; ComputedProjection
    // resolves a conflict.
    if (!(distance > 0.0f && std::isfinite(distance))) {
        Refused("far clip plane", distance, _settings.farClip);
        return;
    }
    _settings.farClip = distance;
}

void Camera::SetOrthographicSize(float size) {
    if (!(size > 0.0f && std::isfinite(size))) {
        Refused("orthographic size", size, _settings.orthographicSize);
        return;
    }
    _settings.orthographicSize = size;
}

void Camera::SetDepth(float depth) {
    // NaN would break the ordering AllCameras sorts by; infinities still compare properly and are
    // accepted.
    if (std::isnan(depth)) {
        Refused("depth", depth, _settings.depth);
        return;
    }
    _settings.depth = depth;
}

void Camera::SetViewport(Rect normalised) {
    const std::optional<Rect> clipped = Clip(normalised, Rect{0, 0, 1, 1});
    if (!clipped) {
        LogWarning("RENDER: camera viewport (" + std::to_string(normalised.x) + ", " +
                   std::to_string(normalised.y) + ", " + std::to_string(normalised.width) + ", " +
                   std::to_string(normalised.height) + ") leaves nothing of the screen; refused");
        return;
    }
    _settings.viewport = *clipped;
}

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    const Rect& v = _settings.viewport;
    // On a 1920 by 1080 screen, a viewport of (0.5, 0, 0.5, 1) gives (960, 0, 960, 1080).
    return Rect{v.x * w, v.y * h, v.width * w, v.height * h};
}

float Camera::Aspect() const {
    // Never a division by zero: the screen size and the viewport are both kept positive.
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

glm::mat4 Camera::ComputedProjection() const {
    const float aspect = Aspect();
    const float nearClip = _settings.nearClip;
    // With near 10 and far 5 the far plane used is 10.01; the stored setting stays 5.
    const float farClip = std::max(_settings.farClip, nearClip + kMinimumDepthRange);
    if (_settings.orthographic) {
        // Half the height: size 5 at aspect 2 spans -10 to 10 across and -5 to 5 up.
        const float h = _settings.orthographicSize;
        return glm::orthoRH_NO(-h * aspect, h * aspect, -h, h, nearClip, farClip);
    }
    return glm::perspectiveRH_NO(glm::radians(_settings.fieldOfView), aspect, nearClip, farClip);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return _assignedProjection ? *_assignedProjection : ComputedProjection();
}

void Camera::SetProjectionMatrix(const glm::mat4& projection) {
    // Finiteness comes first because a NaN determinant would pass the less-than test.
    if (!Finite(projection) || std::abs(glm::determinant(projection)) < 1e-12f) {
        LogWarning("RENDER: camera projection matrix that cannot be inverted refused");
        return;
    }
    _assignedProjection = projection;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform* t = GetTransform();
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), t->Position()) * glm::mat4_cast(t->Rotation());
    // Camera space looks along -z; the object looks along +z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const Rect pixels = PixelRect();
    // Maps the viewport to -1..1: with a left edge of 960 and a width of 960, x = 1440 gives 0.
    const glm::vec2 ndc = (screenPoint - pixels.Min()) / pixels.Size() * 2.0f - 1.0f;
    const glm::mat4 clipToWorld = glm::inverse(ProjectionMatrix() * WorldToCameraMatrix());
    // Unprojecting both depth ends, instead of starting at the camera's position, also suits
    // orthographic views, whose rays are parallel with differing origins.
    glm::vec4 nearPoint = clipToWorld * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = clipToWorld * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    return Ray(origin, glm::vec3(farPoint) / farPoint.w - origin);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 view = WorldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has no screen position; it lands far off instead of at
    // infinity.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const Rect pixels = PixelRect();
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const glm::vec2 screen = pixels.Min() + (ndc + 1.0f) * 0.5f * pixels.Size();
    // Depth comes from view space, negated because the camera looks along -z, so it is in world
    // units and not the nonlinear clip depth.
    return {screen, -view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    const Ray ray = ScreenPointToRay(glm::vec2(screen));
    const Transform* t = GetTransform();
    const glm::vec3 forward = t->Forward();
    // The cosine between ray and view direction, needed because screen.z is measured along
    // forward, not along the ray.
    const float along = glm::dot(ray.direction, forward);
    if (std::abs(along) < 1e-12f) {
        return ray.origin;
    }
    // The ray starts on the near plane, so that depth is subtracted first: near 0.3, z 10 and a
    // cosine of 0.8 give 9.7 / 0.8 = 12.125 along the ray.
    return ray.GetPoint((screen.z - glm::dot(ray.origin - t->Position(), forward)) / along);
}

// Visits the settings only; an assigned projection is left out, as it is when copying.
void Camera::Fields(FieldVisitor& visit) {
    visit("fieldOfView", _settings.fieldOfView);
    visit("nearClipPlane", _settings.nearClip);
    visit("farClipPlane", _settings.farClip);
    visit("orthographic", _settings.orthographic);
    visit("orthographicSize", _settings.orthographicSize);
    visit("depth", _settings.depth);
    visit("clearFlags", _settings.clearFlags);
    visit("shadows", _settings.shadows);
    visit("backgroundColor", _settings.background);
    visit("viewport", _settings.viewport);
}

} // namespace engine
