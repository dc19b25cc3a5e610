/*
 * Holds the traffic route as a list whose order is the order of travel. CollectWayPoints fills it
 * from the scene's tags and names, and both the cars and the debug drawing read it through
 * GetPosition, which always yields a usable point.
 */
#include "game/scenery/path.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/overlay/overlay.h"
#include "engine/render/camera.h"

#include <string>

namespace skyline {

void Path::Fields(engine::FieldVisitor& visit) {
    visit("showPath", showPath);
    visit("pathColor", pathColor);
    visit("loop", loop);
    visit("Radius", Radius);
    visit("wayPoints", wayPoints);
}

glm::vec3 Path::GetPosition(int index) const {
    if (index >= 0 && index < Length()) {
        if (const engine::Transform* point = wayPoints[static_cast<std::size_t>(index)].Get()) {
            return point->Position();
        }
    }
    // Cars ask for a position every frame, so one flag for the whole path keeps the log to a
    // single line; later bad indices, even different ones, pass silently.
    if (!_warnedBadWaypoint) {
        _warnedBadWaypoint = true;
        engine::LogWarning("SCENERY: waypoint " + std::to_string(index) + " of " + std::to_string(Length()) +
                           " is missing; cars head for the path's own position instead");
    }
    return GetTransform()->Position();
}

void Path::CollectWayPoints(const engine::Scene& scene) {
    const std::vector<engine::GameObject*> objects = scene.Objects();
    // The tag only sets how many numbers are tried, the names set the order. With three tagged
    // objects named 1, 2 and 4, the loop looks for 1 to 3, warns about 3 and never reaches 4.
    int tagged = 0;
    for (const engine::GameObject* go : objects) {
        tagged += go->CompareTag(WayPointTag) ? 1 : 0;
    }
    wayPoints.clear();
    for (int i = 1; i <= tagged; ++i) {
        const std::string name = WayPointPrefix + std::to_string(i);
        engine::GameObject* found = nullptr;
        for (engine::GameObject* go : objects) {
            if (go->Name() == name) {
                // If several objects share the name, the first in the scene's order is taken.
                found = go;
                break;
            }
        }
        if (found) {
            wayPoints.emplace_back(found->GetTransform());
        } else {
            engine::LogWarning("SCENERY: " + std::to_string(tagged) + " objects are tagged " + WayPointTag +
                               " but none is named " + name + "; the route goes on without it");
        }
    }
}

void Path::OnGUI() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!showPath || !camera || Length() < 2) {
        return;
    }
    // Four waypoints make four lines when looped and three when open; the modulo below matters
    // only for the closing line, from 3 to 0.
    const int segments = loop ? Length() : Length() - 1;
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 from = camera->WorldToScreenPoint(GetPosition(i));
        const glm::vec3 to = camera->WorldToScreenPoint(GetPosition((i + 1) % Length()));
        if (from.z > 0.0f && to.z > 0.0f) { // a segment behind the camera has no place on screen
            engine::GUI::Line(glm::vec2(from), glm::vec2(to), pathColor);
        }
    }
}

} // namespace skyline
